// Tabs: UIZunTab groups and controller, the full look effect, and UITabButton's events and sound.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"
#include "framework/UI/Scripts/UITab/UITabButton.h"
#include "framework/UI/Scripts/UITab/UIZunTab.h"
#include "framework/UI/Scripts/UITab/UIZunTabFullEffect.h"

using namespace Orvik;

namespace {
// Checks two tab systems: UIZunTab, whose looks are logged through a recording effect, and
// UITabButton, whose events and sounds are recorded. Tabs are mostly built under an inactive
// holder, given their group and default flag, and only then activated, so that their creation step
// sees complete wiring. Selection then moves by default flag, controller index or click, and the
// tests compare the order of the resulting looks or events.
class RecordingEffect : public UIZunTabBaseEffect {
  public:
    // Both overrides dereference this pointer, so it has to be set before a tab first changes its
    // look.
    std::vector<std::string>* log = nullptr;
    // Enable draws the normal look and Disable the selected one: the words describe whether the
    // tab can be pressed, not whether it is chosen.
    void Enable() override { log->push_back(gameObject()->name() + ":normal"); }
    void Disable() override { log->push_back(gameObject()->name() + ":selected"); }
};
}  // namespace

class UITabTest : public UITest {
  protected:
    // A tab with an engine button, a framework button and a recording effect, under `holder`.
    UIZunTab* Tab(const std::string& name, engine::GameObject* holder, UIZunTabGroup* group, bool isDefault) {
        auto* go = Element(name, {100, 50}, holder);
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>();
        go->AddComponent<UIButton>();
        auto* fx = go->AddComponent<RecordingEffect>();
        fx->log = &looks;
        // The tests read btn and btnZun without assigning them, so both buttons must sit on the
        // tab's own object for it to find.
        auto* tab = go->AddComponent<UIZunTab>();
        // Assigning these after AddComponent works because callers keep the holder inactive until
        // every tab is wired.
        tab->group = group;
        tab->effect = fx;
        tab->isDefault = isDefault;
        return tab;
    }
    std::vector<std::string> looks;
};

TEST_F(UITabTest, LastDefaultTabWins) {
    auto* holder = Element("Bar");
    holder->SetActive(false);
    auto* group = holder->AddComponent<UIZunTabGroup>();
    auto* a = Tab("A", holder, group, true);
    auto* b = Tab("B", holder, group, true);
    holder->SetActive(true);
    EXPECT_EQ(group->Current(), b);
    EXPECT_TRUE(b->IsCurrentTab());
    EXPECT_FALSE(a->IsCurrentTab());
    EXPECT_TRUE(a->Interaction());
    // The current tab's button does not accept presses, while the tab it displaced is usable
    // again.
    EXPECT_FALSE(b->btnZun->Interactable());
    // A becomes current first, then B's default flag displaces it, which costs A one return to the
    // normal look.
    EXPECT_EQ(looks, (std::vector<std::string>{"A:selected", "A:normal", "B:selected"}));
}

TEST_F(UITabTest, ControllerChecksIndexesAndDuplicates) {
    auto* holder = Element("Bar");
    holder->SetActive(false);
    auto* group = holder->AddComponent<UIZunTabGroup>();
    auto* a = Tab("A", holder, group, false);
    auto* b = Tab("B", holder, group, false);
    auto* ctl = holder->AddComponent<UIZunTabController>();
    holder->SetActive(true);
    ctl->RegisterTab(a);
    ctl->RegisterTab(b);
    // A second registration of the same tab is logged and dropped, so indexes stay 0 for A and 1
    // for B.
    ctl->RegisterTab(a);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Error!!! Same tab"));
    EXPECT_EQ(ctl->_lstTabs.size(), 2u);
    ctl->ShowTab(1);
    EXPECT_EQ(group->Current(), b);
    // One value on each side of the valid range 0 to 1. Both are logged and leave the current tab
    // alone.
    for (int bad : {-1, 2}) {
        ctl->ShowTab(bad);
        EXPECT_TRUE(Logged(engine::LogLevel::Error, "Error!!! Not found item " + std::to_string(bad)));
    }
    EXPECT_EQ(group->Current(), b);
}

TEST_F(UITabTest, ButtonClickSelectsTheTab) {
    auto* holder = Element("Bar");
    holder->SetActive(false);
    auto* group = holder->AddComponent<UIZunTabGroup>();
    auto* a = Tab("A", holder, group, true);
    auto* b = Tab("B", holder, group, false);
    holder->SetActive(true);
    b->btn->Press();
    EXPECT_EQ(group->Current(), b);
    a->btn->Press();
    EXPECT_EQ(group->Current(), a);
    // Selection swaps the engine buttons' state: the current one is off and the one just left is
    // on.
    EXPECT_FALSE(a->btn->interactable());
    EXPECT_TRUE(b->btn->interactable());
}

TEST_F(UITabTest, FullEffectTextAndRectRecords) {
    auto* go = Element("Tab");
    auto* fx = go->AddComponent<UIZunTabFullEffect>();
    auto* lbl = Element("Lbl", {10, 10}, go)->AddComponent<engine::Text>();
    auto* rich = Element("Rich", {10, 10}, go)->AddComponent<engine::Text>();
    engine::Color normal{1, 1, 1, 1}, selected{1, 0, 0, 1};
    TextEffect te;
    te.Lbl = lbl;
    te.TxtTypeset = rich;
    te.NormalColor = normal;
    te.DisableColor = selected;
    // Makes the rich text visible only in the selected look. Its colour is left alone, so
    // NormalColor and DisableColor apply to Lbl only.
    te.IsDisableText = true;
    fx->_lstTxts.push_back(te);
    auto* box = Rect(Element("Box", {100, 100}, go));
    RectTranformEffect re;
    re.RectTrans = box;
    // The fields for the disabled state hold the values of the selected look, which Disable
    // applies.
    re.LocalPosDiable = {0, 20};
    re.ScaleDisable = {1.2f, 1.2f, 1};
    re.LocalEulerAngelDisable = {0, 0, 10};
    re.SizeEnable = {100, 100};
    re.SizeDisableble = {200, 120};
    re.IsResize = true;
    fx->_lstRectTrans.push_back(re);
    engine::Color richBefore = rich->color();

    fx->Disable();
    EXPECT_EQ(lbl->color(), selected);
    EXPECT_EQ(rich->color(), richBefore);
    EXPECT_TRUE(rich->gameObject()->activeSelf());
    EXPECT_EQ(box->anchoredPosition(), (engine::Vector2{0, 20}));
    EXPECT_EQ(box->localScale(), (engine::Vector3{1.2f, 1.2f, 1}));
    EXPECT_EQ(box->localEulerAngles(), (engine::Vector3{0, 0, 10}));
    // Position, scale and rotation jump at once, but the size still has its starting value because
    // no frame has run.
    EXPECT_EQ(box->sizeDelta(), (engine::Vector2{100, 100}));  // the size animates
    // Six frames at 60 per second land partway through the resize; the twelve after that carry it
    // to its end.
    Seconds(0.1f);
    EXPECT_GT(box->sizeDelta().x, 100);
    EXPECT_LT(box->sizeDelta().x, 200);
    Seconds(0.2f);
    EXPECT_EQ(box->sizeDelta(), (engine::Vector2{200, 120}));
    fx->Enable();
    EXPECT_EQ(lbl->color(), normal);
    // Back in the normal look, the rich text's object is switched off.
    EXPECT_FALSE(rich->gameObject()->activeSelf());
}

class UITabButtonTest : public UITest {
  protected:
    UITabButton* Button(const std::string& name, engine::GameObject* holder, UITabGroup* group) {
        auto* go = Element(name, {100, 50}, holder);
        auto* fx = go->AddComponent<UITabEffect>();
        fx->img = go->AddComponent<engine::Image>();
        fx->selectedImgColor = engine::Color::red();
        auto* tab = go->AddComponent<UITabButton>();
        tab->group = group;
        // The name is captured by value because the listener outlives this call's reference
        // parameter.
        tab->onTabSelected.AddListener([this, name] { events.push_back(name + ":selected"); });
        tab->onTabDeselected.AddListener([this, name] { events.push_back(name + ":deselected"); });
        return tab;
    }
    std::vector<std::string> events;
};

TEST_F(UITabButtonTest, ClickOnTheSelectedTabDeselectsAndSelectsAgain) {
    auto* holder = Element("Bar");
    holder->SetActive(false);
    auto* group = holder->AddComponent<UITabGroup>();
    auto* a = Button("A", holder, group);
    // Set while the holder is inactive, so the flag is in place before the button starts.
    a->isDefault = true;
    auto* b = Button("B", holder, group);
    holder->SetActive(true);
    Frames(1);  // the default is selected before the first frame, silently
    EXPECT_EQ(group->Current(), a);
    EXPECT_TRUE(events.empty());
    // Tabs is optional, so it is checked before the dereference below.
    ASSERT_TRUE(group->Tabs().has_value());
    EXPECT_EQ(group->Tabs()->size(), 2u);

    engine::PointerEventData ev;
    a->OnPointerClick(ev);
    // A click on the selected tab is not ignored: it runs the full deselect and select pair, yet
    // plays a single sound.
    EXPECT_EQ(events, (std::vector<std::string>{"A:deselected", "A:selected"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"Tap"}));
    EXPECT_EQ(a->GetComponent<engine::Image>()->color(), engine::Color::red());
    b->OnPointerClick(ev);
    EXPECT_FALSE(a->IsSelected);
    EXPECT_TRUE(b->IsSelected);
    // Black was never assigned here; it is the effect's default normal colour.
    EXPECT_EQ(a->GetComponent<engine::Image>()->color(), engine::Color::black());
}

TEST_F(UITabButtonTest, DefaultsAndMissingGroup) {
    // Built outside any game object, so only the field defaults are seen and no creation step
    // runs.
    UITabButton tab;
    UITabEffect fx;
    EXPECT_EQ(tab.soundSelected, "Tap");
    EXPECT_EQ(fx.normalImgColor, engine::Color::black());
    EXPECT_EQ(fx.selectedTextColor, engine::Color::black());
    EXPECT_EQ(fx.selectedPos, (engine::Vector2{}));
    EXPECT_EQ(fx.normalScale, (engine::Vector3{1, 1, 1}));
    // The element is active, so the missing group is detected during AddComponent and ends up in
    // the log as an exception.
    Element("Lonely")->AddComponent<UITabButton>();
    EXPECT_TRUE(Logged(engine::LogLevel::Exception, "Pls add tab group"));
}
