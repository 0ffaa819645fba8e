// Anchored slide panels: jumps, awaited slides, the vertical canvas switch and overlapping calls.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kit/Util/Utils/UI/UITweenAnchorX.h"
#include "kit/Util/Utils/UI/UITweenAnchorY.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Two panels under one canvas, one sliding along x and one along y. Both start at their hidden
// position: x at -400 and y at 600. The other coordinate is set to 25 or 30 rather than zero, so a
// slide that overwrote it would show up in the position checks.
class SlidePanelTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* root = GameObject::Create<RectTransform>("Canvas");
        root->AddComponent<engine::Canvas>();
        auto* xGo = GameObject::Create<RectTransform>("SideX", root->transform());
        x = xGo->AddComponent<Tarnel::UITweenAnchorX>();
        x->_rTrans = RectTransform::Of(xGo->transform());
        x->_xShow = 0;
        x->_xHide = -400;
        x->_rTrans->SetAnchoredPosition({-400, 25});
        auto* yGo = GameObject::Create<RectTransform>("SideY", root->transform());
        canvasY = yGo->AddComponent<engine::Canvas>();
        // Added after the canvas, so that there is one on the object to be found. The instant-call
        // test asserts this link before it relies on it.
        y = yGo->AddComponent<Tarnel::UITweenAnchorY>();  // takes the canvas on its object
        y->_rTrans = RectTransform::Of(yGo->transform());
        y->_yShow = 0;
        y->_yHide = 600;
        y->_rTrans->SetAnchoredPosition({30, 600});
    }
    static engine::Vector2 Pos(RectTransform* rt) { return rt->anchoredPosition(); }

    Tarnel::UITweenAnchorX* x = nullptr;
    Tarnel::UITweenAnchorY* y = nullptr;
    engine::Canvas* canvasY = nullptr;
};

TEST_F(SlidePanelTest, ShowOnAnInactivePanelJumpsAndCompletesAtOnce) {
    x->gameObject()->SetActive(false);
    // The argument asks for a slide, yet on an inactive object the position is set and the task is
    // complete before a single frame runs.
    auto t = x->Show(false);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(Pos(x->_rTrans.Get()), (engine::Vector2{0, 25}));
}

TEST_F(SlidePanelTest, AwaitedShowEndsAfterTheDurationWithThePanelInPlace) {
    auto t = x->Show(false);
    Frames(15);  // a quarter of a second
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_GT(Pos(x->_rTrans.Get()).x, -400.f);
    EXPECT_LT(Pos(x->_rTrans.Get()).x, 0.f);
    // The limit of 40 frames only stops a wait that never ends; the loop leaves as soon as the
    // task completes.
    ASSERT_TRUE(RunUntil([&] { return t.IsCompleted(); }, 40));
    EXPECT_EQ(Pos(x->_rTrans.Get()), (engine::Vector2{0, 25}));  // y never changes
    auto h = x->Hide(true);
    EXPECT_TRUE(h.IsCompleted());
    EXPECT_EQ(Pos(x->_rTrans.Get()).x, -400.f);
}

TEST_F(SlidePanelTest, InstantVerticalCallsSwitchTheCanvasAtOnce) {
    ASSERT_EQ(y->_canvas.Get(), canvasY);
    auto h = y->Hide(true);
    EXPECT_TRUE(h.IsCompleted());
    EXPECT_FALSE(canvasY->enabled());
    auto s = y->Show(true);
    EXPECT_TRUE(s.IsCompleted());
    EXPECT_TRUE(canvasY->enabled());
    EXPECT_EQ(Pos(y->_rTrans.Get()), (engine::Vector2{30, 0}));
}

TEST_F(SlidePanelTest, ShowDuringAHideSlidesBackButTheHideStillSwitchesTheCanvasOff) {
    // SetUp leaves the panel hidden at 600, so it is moved to its shown position first. Otherwise
    // the hide would have no distance to cover.
    y->_rTrans->SetAnchoredPosition({30, 0});
    auto h = y->Hide(false);
    Frames(12);  // 0.2 s
    EXPECT_GT(Pos(y->_rTrans.Get()).y, 0.f);
    // The panel turns back, but the hide's task is not cancelled and keeps its own end time.
    auto s = y->Show(false);
    EXPECT_TRUE(canvasY->enabled());
    // Counted from the hide at 60 frames a second, the hide ends near frame 30 and the show,
    // started at frame 12, near frame 42. Between those two ends the canvas is off although the
    // panel is sliding in.
    ASSERT_TRUE(RunUntil([&] { return h.IsCompleted(); }, 30));
    EXPECT_FALSE(s.IsCompleted());
    EXPECT_FALSE(canvasY->enabled());  // the hide's own end, 0.3 s after the show
    ASSERT_TRUE(RunUntil([&] { return s.IsCompleted(); }, 30));
    EXPECT_EQ(Pos(y->_rTrans.Get()).y, 0.f);
    EXPECT_TRUE(canvasY->enabled());  // the show's end enables it again
}

TEST_F(SlidePanelTest, DisablingThePanelStopsItsSlide) {
    auto t = x->Show(false);
    Frames(6);
    // Read before the component is disabled, as the position where the panel must stay.
    const float at = Pos(x->_rTrans.Get()).x;
    x->SetEnabled(false);
    // Long enough for the rest of the slide, so an unchanged position means that the movement
    // stopped and was not merely slow.
    Frames(40);
    EXPECT_EQ(Pos(x->_rTrans.Get()).x, at);
    EXPECT_TRUE(t.IsCompleted());  // the wait runs its full length regardless
}

}  // namespace
