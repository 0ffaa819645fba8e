// Renderer-group sorting, fitting a world sprite to the camera, and the label-driven sizer.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/Util/Utils/UI/AutoResizeSpriteRendererToScreen.h"
#include "kit/Util/Utils/UI/BgAutoResizeFollowTypesetLabel.h"
#include "kit/Util/Utils/UI/GroupRendererSortingByZ.h"
#include "kit/Util/Utils/UI/TypesetSizer.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class LayoutComponentsTest : public testsupport::HeadlessTest {};

// The renderers get the base order plus their index in the list, here 10, 11 and 12. The group
// then reports the next free order, 10 + 3 = 13, so another group can start from it.
TEST_F(LayoutComponentsTest, GroupSortingGivesConsecutiveOrdersAndOneLayer) {
    auto* go = GameObject::Create("Group");
    auto* group = go->AddComponent<Tarnel::GroupRendererSortingByZ>();
    std::vector<engine::SpriteRenderer*> rs;
    for (int i = 0; i < 3; ++i) {
        rs.push_back(GameObject::Create("R", go->transform())->AddComponent<engine::SpriteRenderer>());
        // A value the group would not assign by itself, which makes an early write visible.
        rs.back()->SetSortingOrder(-7);
        group->_lstRenderers.emplace_back(rs.back());
    }
    EXPECT_EQ(rs[0]->sortingOrder(), -7);  // nothing applied at creation
    group->SetSortingOrder(10);
    EXPECT_EQ(rs[0]->sortingOrder(), 10);
    EXPECT_EQ(rs[2]->sortingOrder(), 12);
    EXPECT_EQ(group->SortingOrder(), 13);
    group->SetSortingLayerName("Units");
    for (auto* r : rs) EXPECT_EQ(r->sortingLayerName(), "Units");
}

// The view is 2 x 9.6 = 19.2 units high and 19.2 x 1080 / 1920 = 10.8 wide. Each axis is scaled on
// its own, to 5.4 and 4.8, so the sprite's proportions are not kept.
TEST_F(LayoutComponentsTest, SpriteFitsTheCameraViewOnlyWhenSomethingChanged) {
    engine::Platform::SetScreenSize(1080, 1920);
    auto* camGo = GameObject::Create("Cam");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(9.6f);
    camGo->transform()->SetPosition({3, 4, -10});
    auto* bg = GameObject::Create("Bg");
    auto* rend = bg->AddComponent<engine::SpriteRenderer>();
    // 200 x 400 pixels at 100 per unit: 2 x 4 units.
    rend->SetSprite(std::make_shared<engine::Sprite>("bg", nullptr, engine::Rect{0, 0, 200, 400}));
    auto* fit = bg->AddComponent<Tarnel::AutoResizeSpriteRendererToScreen>();
    // With automatic fitting off, only the explicit Fit calls below can change the sprite.
    fit->_autoFit = false;
    fit->_cam = cam;
    fit->_sprRenderer = rend;
    fit->_fitWidth = true;
    fit->_followCamera = true;
    fit->Fit();
    EXPECT_NEAR(bg->transform()->localScale().x, 10.8f / 2, 1e-4);  // view width 10.8 units
    EXPECT_NEAR(bg->transform()->localScale().y, 19.2f / 4, 1e-4);
    // Following the camera copies its whole position, depth included.
    EXPECT_EQ(bg->transform()->position(), (engine::Vector3{3, 4, -10}));

    // Resetting the scale by hand makes a refit visible: if Fit did its work again, the scale
    // would leave 1. The camera size differs by just 0.005 from the one last fitted.
    bg->transform()->SetLocalScale({1, 1, 1});
    cam->SetOrthographicSize(9.605f);  // within 0.01: no refit
    fit->Fit();
    EXPECT_EQ(bg->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    rend->SetSprite(nullptr);  // a renderer without a sprite is left as it is
    fit->Fit();
    EXPECT_EQ(bg->transform()->localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(LayoutComponentsTest, BackgroundFollowsTheReportedLabelSize) {
    auto* go = GameObject::Create("Bubble");
    auto* rend = go->AddComponent<engine::SpriteRenderer>();
    // 100 x 50 pixels at 100 per unit are 1 x 0.5 units, so the drawn size of 3 x 1 needs a scale
    // of 3 / 1 = 3 and 1 / 0.5 = 2.
    rend->SetSprite(std::make_shared<engine::Sprite>("bubble", nullptr, engine::Rect{0, 0, 100, 50}));
    auto* labelGo = GameObject::Create<engine::RectTransform>("Label", go->transform());
    auto* bg = go->AddComponent<Tarnel::BgAutoResizeFollowTypesetLabel>();
    bg->_sprBg = rend;
    bg->_rTransLabel = engine::RectTransform::Of(labelGo->transform());
    bg->OnChangeSize({2.8f, 1.0f});  // drawn 3 x 1 units from a 1 x 0.5 sprite
    EXPECT_NEAR(go->transform()->localScale().x, 3.f, 1e-5);
    EXPECT_NEAR(go->transform()->localScale().y, 2.f, 1e-5);
    EXPECT_EQ(bg->_rTransLabel->anchoredPosition(), (Vector2{0, 0.5f}));
}

// A 50 x 50 box with a label inside and a sizer that fits the box to the label. Each reported size
// is collected in a list.
class TypesetSizerTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* canvas = GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* box = GameObject::Create<engine::RectTransform>("Box", canvas->transform());
        self = engine::RectTransform::Of(box->transform());
        self->SetSizeDelta({50, 50});
        auto* labelGo = GameObject::Create<engine::RectTransform>("Label", box->transform());
        label = labelGo->AddComponent<engine::Text>();
        label->SetText("Hello there");
        // The box stays inactive until label, padding and listener are set. Otherwise the sizer
        // could become active without a label, or report its first size before anyone listens.
        box->SetActive(false);
        sizer = box->AddComponent<Tarnel::TypesetSizer>();
        sizer->Text = label;
        sizer->Padding = {10, 4};
        sizer->OnChangeSizeEvent.Subscribe([this](Vector2 s) { reported.push_back(s); });
        box->SetActive(true);
    }
    engine::RectTransform* self = nullptr;
    engine::Text* label = nullptr;
    Tarnel::TypesetSizer* sizer = nullptr;
    std::vector<Vector2> reported;
};

TEST_F(TypesetSizerTest, FitsThePreferredSizePlusPaddingAndReportsOnlyAfterAChange) {
    Frames(1);
    // The expected size is measured with the sizer's own limits and not written as numbers, so the
    // test does not depend on the font's metrics.
    const Vector2 pref = label->GetPreferredValues(sizer->MaxX(), sizer->MaxY());
    // Without this check a label that measures nothing would still pass, since the box would then
    // be just the padding.
    ASSERT_GT(pref.x, 0);
    EXPECT_NEAR(self->size().x, pref.x + 10, 1e-3);
    EXPECT_NEAR(self->size().y, pref.y + 4, 1e-3);
    ASSERT_EQ(reported.size(), 1u);
    Frames(3);
    EXPECT_EQ(reported.size(), 1u);  // nothing changed

    // The limit applies to the text and not to the box: 20 for the text plus 10 of padding gives
    // the expected width of 30.
    sizer->MaxSize = {20, 1000};  // width clamps to 20
    label->SetText("Hello there, a longer line");
    Frames(1);
    EXPECT_NEAR(self->size().x, 30, 1e-3);
    EXPECT_EQ(reported.size(), 2u);
}

// On an axis the sizer doesn't control, both limits equal the present size less the padding: 50 -
// 4 = 46. The text must make do with that height and the box keeps its 50.
TEST_F(TypesetSizerTest, UncontrolledAxisKeepsItsSizeAndNoLabelMeansNoWork) {
    sizer->ControlAxes = Tarnel::TypesetSizer::Mode::Horizontal;
    Frames(1);
    EXPECT_NEAR(self->size().y, 50, 1e-3);
    EXPECT_FLOAT_EQ(sizer->MinY(), 46);
    EXPECT_FLOAT_EQ(sizer->MaxY(), 46);

    // Once the label is gone the sizer must leave the box alone, so a size set by hand survives
    // the next frames.
    sizer->Text = nullptr;
    sizer->Refresh();
    self->SetSizeDelta({77, 77});
    // Read after the Refresh, so that only reports made during the following frames would count.
    const auto before = reported.size();
    Frames(2);
    EXPECT_EQ(self->size(), (Vector2{77, 77}));
    EXPECT_EQ(reported.size(), before);
}

}  // namespace
