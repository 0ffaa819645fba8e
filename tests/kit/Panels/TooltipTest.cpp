// Tooltips: contents made once by name, placement size and background, closing, moving between
// placements, and the failures of missing contents and wrong parameters.
#include <gtest/gtest.h>

#include <any>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "kit/Util/UI/UITooltip/UITooltip.h"
#include "kit/Util/UI/UITooltip/UITooltipMessage.h"
#include "kit/Util/UI/UITooltip/UITooltipText.h"
#include "kit/Util/UI/UITooltip/UITooltipTextButton.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Tarnel::UITooltip;
using Pos = Tarnel::UITooltip::Position;

RectTransform* Rt(GameObject* go) {
    return RectTransform::Of(go->transform());
}

// Builds a whole tooltip by hand: a root with a toggle group, an overlay, twelve placements and
// two content templates. The tests then drive it through Show and the overlay tap, and look at the
// placements directly.
class TooltipTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* root = GameObject::Create<RectTransform>("Tooltip");
        auto* group = root->AddComponent<Orvik::ZunToggleGroup>();
        overlay = GameObject::Create<RectTransform>("Overlay", root->transform());
        overlay->SetActive(false);
        // The loop index is also the numeric value of a Position, so
        // positions[static_cast<int>(Pos::Top)] is the placement that Show uses for Top. The order
        // of this list must match the enumeration. Valid indices are 0 to 11, which makes 12 the
        // first one refused.
        for (int i = 0; i < 12; ++i) {
            auto* go = GameObject::Create<RectTransform>("Pos" + std::to_string(i), root->transform());
            go->SetActive(false);
            auto* toggle = go->AddComponent<Orvik::ZunToggle>();
            // All placements share one group, so switching one on switches the previous one off.
            toggle->group = group;
            auto* p = go->AddComponent<Tarnel::UITooltipPosition>();
            p->_zunToggle = toggle;
            p->_rTrans = Rt(go);
            auto* slot = GameObject::Create<RectTransform>("Slot", go->transform());
            // The slot receives the content and its size, while the placement around it receives
            // the position and the scale.
            p->_rTransContent = Rt(slot);
            p->_objBackground = GameObject::Create<RectTransform>("Bg", go->transform());
            positions.push_back(p);
        }
        tip = root->AddComponent<UITooltip>();
        for (auto* p : positions) tip->_lstPos.emplace_back(p);
        tip->_objOverlay = overlay;
        // The templates hang outside the tooltip's root, so CountContents does not count them
        // along with the instances made from them.
        auto* templates = GameObject::Create<RectTransform>("Templates");
        templates->SetActive(false);
        auto* text = GameObject::Create<RectTransform>("Text", templates->transform());
        auto* t = text->AddComponent<Tarnel::UITooltipText>();
        t->_rTrans = Rt(text);
        t->_txt = GameObject::Create<RectTransform>("Label", text->transform())->AddComponent<engine::Text>();
        auto* button = GameObject::Create<RectTransform>("TextButton", templates->transform());
        auto* b = button->AddComponent<Tarnel::UITooltipTextButton>();
        b->_rTrans = Rt(button);
        b->_tmpMessage =
            GameObject::Create<RectTransform>("Msg", button->transform())->AddComponent<engine::Text>();
        // The tests ask for these contents as "Text" and "TextButton", the names given to the
        // template objects above.
        tip->_database._lstContents = {engine::Ref<Tarnel::UITooltipContent>(t),
                                       engine::Ref<Tarnel::UITooltipContent>(b)};
        Frames(1);  // start: placements off
    }
    static UITooltip::PosSetting At(Vector2 p, bool bg = true, Vector2 size = {300, 120}) {
        return {p, bg, size};
    }
    // Counts the text contents below the tooltip's root. The true argument includes inactive
    // objects, so a hidden duplicate would be counted too.
    int CountContents() const {
        int n = 0;
        for (auto* c : tip->gameObject()->GetComponentsInChildren<Tarnel::UITooltipText>(true))
            n += c != nullptr;
        return n;
    }

    UITooltip* tip = nullptr;
    GameObject* overlay = nullptr;
    std::vector<Tarnel::UITooltipPosition*> positions;
};

TEST_F(TooltipTest, SameContentTwiceIsOneInstanceInTheSlot) {
    // The text content accepts only a string parameter. A bare literal would be passed as a
    // character pointer, which is a different type, hence the explicit std::string.
    tip->Show(Pos::Top, At({100, 200}), "Text", std::string("Sharp claws"));
    auto* first = tip->GetContent("Text");
    tip->Show(Pos::Top, At({100, 200}), "Text", std::string("Thick fur"));
    // The second Show must reuse the first instance and only hand it the new text. The pointer and
    // the count are both checked, since a duplicate could exist without being the one returned.
    EXPECT_EQ(tip->GetContent("Text"), first);
    EXPECT_EQ(CountContents(), 1);
    auto* text = static_cast<Tarnel::UITooltipText*>(first);
    EXPECT_EQ(text->_txt->text(), "Thick fur");
    auto* p = positions[static_cast<int>(Pos::Top)];
    EXPECT_EQ(first->RTrans()->parent(), p->_rTransContent.Get());
    EXPECT_EQ(first->RTrans()->size(), (Vector2{300, 120}));
    EXPECT_EQ(p->_rTrans->anchoredPosition(), (Vector2{100, 200}));
    EXPECT_TRUE(tip->IsActive());
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(TooltipTest, BackgroundFollowsTheSettingAndTheSlotTakesTheSize) {
    auto* p = positions[static_cast<int>(Pos::Left)];
    tip->Show(Pos::Left, At({0, 0}, false, {180, 60}), "Text", std::string("x"));
    EXPECT_FALSE(p->_objBackground->activeSelf());
    EXPECT_EQ(p->_rTransContent->size(), (Vector2{180, 60}));
    // Only the background flag differs from the first call, so Show has to apply its settings even
    // to a placement that is already open.
    tip->Show(Pos::Left, At({0, 0}, true, {180, 60}), "Text", std::string("x"));
    EXPECT_TRUE(p->_objBackground->activeSelf());
}

TEST_F(TooltipTest, OverlayTapClosesAndThePlacementShrinksBeforeItHides) {
    auto* p = positions[static_cast<int>(Pos::Bot)];
    tip->Show(Pos::Bot, At({0, 0}), "Text", std::string("x"));
    // Opening starts at scale 0.3 within the Show call itself and grows to 1 over the following
    // frames.
    EXPECT_FLOAT_EQ(p->_rTrans->localScale().x, 0.3f);
    Frames(40);
    EXPECT_FLOAT_EQ(p->_rTrans->localScale().x, 1.f);
    tip->OnBtnOverlayClick();
    // The tooltip counts as closed and the overlay is off at once, while the placement object
    // stays active for its shrink.
    EXPECT_FALSE(tip->IsActive());
    EXPECT_FALSE(overlay->activeSelf());
    Frames(15);
    EXPECT_LT(p->_rTrans->localScale().x, 1.f);
    EXPECT_GT(p->_rTrans->localScale().x, 0.3f);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    // By now 35 frames have passed since the tap. The object is switched off only after the scale
    // is back at 0.3; doing it sooner would cut the shrink short.
    Frames(20);
    EXPECT_FLOAT_EQ(p->_rTrans->localScale().y, 0.3f);
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(TooltipTest, ShowAtAnotherPlacementMovesTheContent) {
    tip->Show(Pos::TopLeft, At({0, 0}), "Text", std::string("x"));
    auto* content = tip->GetContent("Text");
    // No frame runs after this call, so the old placement must be off immediately, without the
    // shrink that an overlay tap gives.
    tip->Show(Pos::RightBot, At({0, 0}), "Text", std::string("y"));
    EXPECT_EQ(content->RTrans()->parent(), positions[static_cast<int>(Pos::RightBot)]->_rTransContent.Get());
    EXPECT_FALSE(positions[static_cast<int>(Pos::TopLeft)]->gameObject()->activeSelf());  // one group
    EXPECT_TRUE(positions[static_cast<int>(Pos::RightBot)]->gameObject()->activeSelf());
}

TEST_F(TooltipTest, MissingContentLeavesAnEmptyPlacementThatATapCloses) {
    tip->Show(Pos::Top, At({0, 0}), "Nope", std::string("x"));
    // The error does not stop Show: the placement and the overlay still open, which is why the tap
    // below has something to close.
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Not found tooltip content Nope"));
    EXPECT_TRUE(tip->IsActive());
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_TRUE(positions[static_cast<int>(Pos::Top)]->gameObject()->activeSelf());
    tip->OnBtnOverlayClick();
    EXPECT_FALSE(tip->IsActive());
    // A placement outside the list is refused.
    tip->Show(static_cast<Pos>(12), At({0, 0}), "Text", std::string("x"));
    // The index is one past the last placement. Show gives up here before it opens anything, so
    // the tooltip stays closed after the earlier tap.
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Not found tooltip position 12"));
    EXPECT_FALSE(tip->IsActive());
}

TEST_F(TooltipTest, ButtonContentChecksItsParameterAndClosesBeforeItsCallback) {
    // A string is not the Param type that this content expects. The content is still created and
    // shown, so GetContent can return it below.
    tip->Show(Pos::Top, At({0, 0}), "TextButton", std::string("wrong kind"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Param is null"));
    auto* b = static_cast<Tarnel::UITooltipTextButton*>(tip->GetContent("TextButton"));
    b->OnClick();  // no parameter: only closes
    EXPECT_FALSE(tip->IsActive());

    // Starts as true, so the check below also fails if the callback never runs.
    bool activeInCallback = true;
    Tarnel::UITooltipTextButton::Param param{"Trade 5 wood for 2 food?", "Trade",
                                             [&] { activeInCallback = tip->IsActive(); }};
    tip->Show(Pos::Top, At({0, 0}), "TextButton", param);
    EXPECT_EQ(b->_tmpMessage->text(), "Trade 5 wood for 2 food?");
    // The pointer taken before the second Show is still the shown content, because the instance is
    // reused and now holds the new parameter.
    b->OnClick();
    EXPECT_FALSE(activeInCallback);
    // The text content type-checks as well.
    tip->Show(Pos::Top, At({0, 0}), "Text", 7);
    // The parameter was the integer 7, which fails the check for a string.
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Param is not a string"));
}

}  // namespace
