// UIFocusMaskController: the hole placed under a screen point with its shape, the scale tweens, the
// hide that opens the hole, and the newest call taking over.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "kit/Util/Utils/UI/InvertMask/UIFocusMaskController.h"
#include "support/Headless.h"

namespace {

using Tarnel::UIFocusMaskController;
using Shape = UIFocusMaskController::Shape;
using engine::Vector3;

class UIFocusMaskControllerTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* root = engine::GameObject::Create<engine::RectTransform>("FocusMask");
        auto* screen = static_cast<engine::RectTransform*>(root->transform());
        screen->SetSizeDelta({1080, 1920});
        screen->SetLocalPosition({540, 960, 0});  // the screen's centre is the local origin
        auto* holeGo = engine::GameObject::Create<engine::RectTransform>("Hole", screen);
        hole = static_cast<engine::RectTransform*>(holeGo->transform());
        auto* group = holeGo->AddComponent<Orvik::ZunToggleGroup>();
        // Both shapes off until a show picks one through the group.
        for (auto*& shape : shapes) {
            auto* go = engine::GameObject::Create("Shape", hole);
            go->SetActive(false);
            shape = go->AddComponent<Orvik::ZunToggle>();
            shape->group = group;
        }
        mask = root->AddComponent<UIFocusMaskController>();
        mask->_rTrans = hole;
        mask->_lstZtgShapes = {shapes[0], shapes[1]};
        mask->_durSecond = 0.3f;
    }
    bool Active() const { return mask->gameObject()->activeSelf(); }
    void TearDown() override {
        EXPECT_EQ(CountLogged(engine::LogLevel::Error), expectedErrors);
        HeadlessTest::TearDown();
    }
    int expectedErrors = 0;
    void Await(const engine::Task<void>& t) {
        EXPECT_TRUE(RunUntil([&] { return t.IsCompleted(); }, 600));
        EXPECT_FALSE(t.IsFaulted());
    }

    UIFocusMaskController* mask = nullptr;
    engine::RectTransform* hole = nullptr;
    Orvik::ZunToggle* shapes[2] = {};
};

TEST_F(UIFocusMaskControllerTest, ShowPutsTheHoleUnderTheScreenPointWithItsShapeAndScale) {
    EXPECT_FALSE(Active());
    for (float delay : {0.f, -1.f}) {
        auto show =
            mask->Show(UIFocusMaskController::Param{{340, 1260}, {2.5f, 1.5f}, Shape::Rectangle}, delay);
        // No wait before placing: the hole jumps at once.
        EXPECT_TRUE(Active());
        EXPECT_EQ(hole->anchoredPosition(), (engine::Vector2{-200, 300}));
        EXPECT_TRUE(shapes[1]->Visible());
        EXPECT_FALSE(shapes[0]->Visible());
        Await(show);
        EXPECT_EQ(hole->localScale(), (Vector3{2.5f, 1.5f, 0}));
        EXPECT_FALSE(mask->CancelSource().has_value());
    }
}

TEST_F(UIFocusMaskControllerTest, HideCutsAShowShortAndOpensTheHoleAndTheNextShowClosesInFromThere) {
    auto show = mask->Show(UIFocusMaskController::Param{{540, 960}, {3, 3}, Shape::Circle}, 0);
    Frames(5);
    const float midway = hole->localScale().x;
    auto hide = mask->Hide();
    Frames(2);
    EXPECT_TRUE(show.IsCompleted());  // cancelled, completes quietly on the next frame
    EXPECT_FALSE(show.IsFaulted());
    EXPECT_GT(hole->localScale().x, midway);  // growing from where it stopped
    Await(hide);
    EXPECT_EQ(hole->localScale(), (Vector3{200, 200, 0}));
    EXPECT_TRUE(Active());  // the object stays active

    show = mask->Show(UIFocusMaskController::Param{{540, 960}, {1, 1}, Shape::Circle}, 0);
    Frames(3);
    EXPECT_LT(hole->localScale().x, 200);
    EXPECT_GT(hole->localScale().x, 1);
    Await(show);
    EXPECT_EQ(hole->localScale(), (Vector3{1, 1, 0}));
}

TEST_F(UIFocusMaskControllerTest, TheNewestShowTakesOverAndKeepsItsOwnCancellation) {
    auto first = mask->Show(UIFocusMaskController::Param{{100, 100}, {2, 2}, Shape::Rectangle}, 0.5f);
    Frames(3);
    auto second = mask->Show(UIFocusMaskController::Param{{740, 1160}, {4, 4}, Shape::Circle}, 0);
    Frames(3);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.IsFaulted());
    // The cancelled call left the newer call's source in place, so a third call can still stop it.
    EXPECT_TRUE(mask->CancelSource().has_value());
    EXPECT_EQ(hole->anchoredPosition(), (engine::Vector2{200, 200}));
    EXPECT_TRUE(shapes[0]->Visible());
    Frames(60);
    EXPECT_EQ(hole->anchoredPosition(), (engine::Vector2{200, 200}));  // the first never placed it
    Await(second);
    EXPECT_EQ(hole->localScale(), (Vector3{4, 4, 0}));
}

TEST_F(UIFocusMaskControllerTest, AShapeWithoutAToggleIsReportedAndTheCallCompletes) {
    mask->_lstZtgShapes.pop_back();
    expectedErrors = 1;
    auto show = mask->Show(UIFocusMaskController::Param{{540, 960}, {2, 2}, Shape::Rectangle}, 0);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "UIFocusMaskController has no shape toggle 1"));
    EXPECT_FALSE(Active());
    EXPECT_FALSE(mask->CancelSource().has_value());
}

}  // namespace
