// TutorialHand: the touch's delay, pose, tapping and circles; the move's one pass along the path, cut
// short by Hide or by a newer show.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "kit/Tutorial/Basic/TutorialHand.h"
#include "kit/Tutorial/TutorialElementFixture.h"

namespace {

using engine::Vector2;
using Tarnel::TutorialHand;

class TutorialHandTest : public tutorialtest::TutorialElementTest {
  protected:
    void SetUp() override {
        TutorialElementTest::SetUp();
        auto* rt = Child("Hand");
        for (int i = 0; i < 2; ++i) circles[i] = Child("Circle", rt)->gameObject();
        animator = Child("Picture", rt)->gameObject()->AddComponent<engine::Animator>();
        animator->SetEnabled(false);
        hand = rt->gameObject()->AddComponent<TutorialHand>();
        hand->_rTrans = rt;
        hand->_lstObjCircles = {circles[0], circles[1]};
        hand->_animator = animator;
        handRt = rt;
    }
    bool Shown() const { return hand->gameObject()->activeSelf(); }
    static TutorialHand::MoveParam Path(std::vector<Vector2> points, float dur = 0.5f) {
        TutorialHand::MoveParam p;
        for (Vector2 s : points) p.LstPoints.push_back({s, 30, {-1, 1}});
        p.DurSecond = dur;
        return p;
    }

    TutorialHand* hand = nullptr;
    engine::RectTransform* handRt = nullptr;
    engine::GameObject* circles[2] = {};
    engine::Animator* animator = nullptr;
};

TEST_F(TutorialHandTest, StartsHiddenAndTouchPosesTheHandOnThePointAfterItsDelay) {
    EXPECT_FALSE(Shown());
    EXPECT_EQ(TutorialHand::Instance(), hand);
    TutorialHand::TouchParam p{{740, 860}, 45, {-1, 1}, true};
    const float start = Now();
    auto touch = hand->ShowTouch(p, 0.5f);
    const float shownAt = TimeWhen([&] { return Shown(); });
    EXPECT_NEAR(shownAt - start, 0.5f, 0.02f);
    EXPECT_TRUE(touch.IsCompleted());
    EXPECT_FALSE(hand->CancelSource().has_value());
    EXPECT_EQ(handRt->anchoredPosition(), (Vector2{200, -100}));
    EXPECT_FLOAT_EQ(handRt->localEulerAngles().z, 45);
    EXPECT_EQ(handRt->localScale(), (engine::Vector3{-1, 1, 0}));  // mirrored
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(circles[0]->activeSelf() && circles[1]->activeSelf());

    // A touch without circles switches them off again.
    hand->Hide();
    p.ShowCircle = false;
    auto again = hand->ShowTouch(p, 0);
    EXPECT_TRUE(again.IsCompleted());  // no delay: in place at once
    EXPECT_FALSE(circles[0]->activeSelf() || circles[1]->activeSelf());
}

TEST_F(TutorialHandTest, HideDuringTheTouchDelayKeepsTheHandHiddenAndCompletesTheTouch) {
    auto touch = hand->ShowTouch(TutorialHand::TouchParam{{540, 960}}, 1.f);
    Frames(20);
    hand->Hide();
    EXPECT_TRUE(RunUntil([&] { return touch.IsCompleted(); }, 200));
    EXPECT_FALSE(touch.IsFaulted());
    Frames(90);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(animator->enabled());
}

TEST_F(TutorialHandTest, AMoveMakesOnePassFromWhereTheHandIsAndStaysOnTheLastPoint) {
    struct Case {
        std::vector<Vector2> points;
        bool loop;
        float seconds;  // how long the call runs; < 0: at once, hand hidden
    };
    const Case cases[] = {
        {{{540, 960}}, true, -1},
        {{{540, 960}, {640, 960}}, true, 0.5f},
        {{{540, 960}, {640, 960}, {640, 1160}}, true, 1.0f},
        {{{540, 960}, {640, 960}, {640, 1160}}, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points.size());
        hand->Hide();
        handRt->SetAnchoredPosition({-300, -300});
        TutorialHand::MoveParam p = Path(c.points);
        p.IsLoop = c.loop;
        const float start = Now();
        auto move = hand->ShowMove(p, 0);
        if (c.seconds < 0) {
            EXPECT_TRUE(move.IsCompleted());
            EXPECT_FALSE(Shown());
            continue;
        }
        EXPECT_TRUE(Shown());
        EXPECT_FALSE(animator->enabled());
        EXPECT_FALSE(circles[0]->activeSelf());
        Frames(2);
        // The first segment starts from where the hand was, never from point 0.
        EXPECT_LT(handRt->anchoredPosition().x, -200);
        EXPECT_FLOAT_EQ(handRt->localEulerAngles().z, 30);
        EXPECT_EQ(handRt->localScale(), (engine::Vector3{-1, 1, 0}));
        const float endAt = TimeWhen([&] { return move.IsCompleted(); });
        EXPECT_NEAR(endAt - start, c.seconds, 0.04f);
        const Vector2 last = c.points.back() - Vector2{540, 960};
        EXPECT_NEAR(handRt->anchoredPosition().x, last.x, 0.5f);
        EXPECT_NEAR(handRt->anchoredPosition().y, last.y, 0.5f);
        EXPECT_TRUE(Shown());
    }
}

TEST_F(TutorialHandTest, HideOrANewerFinishedShowEndsAMoveEarly) {
    // Hide: the tween stops where it is and the hand hides at once.
    auto move = hand->ShowMove(Path({{540, 960}, {1040, 960}, {1040, 1460}}, 1.f), 0);
    Frames(15);
    hand->Hide();
    EXPECT_FALSE(Shown());
    const float stoppedX = handRt->anchoredPosition().x;
    EXPECT_TRUE(RunUntil([&] { return move.IsCompleted(); }, 5));
    EXPECT_FALSE(move.IsFaulted());
    EXPECT_EQ(handRt->anchoredPosition().x, stoppedX);

    // A touch that finishes while the move runs leaves it no source: it ends at its next segment.
    handRt->SetAnchoredPosition({0, 0});
    const float start = Now();
    move = hand->ShowMove(Path({{540, 960}, {1040, 960}, {1040, 1460}}, 1.f), 0);
    Frames(6);
    auto touch = hand->ShowTouch(TutorialHand::TouchParam{{240, 660}}, 0);
    EXPECT_TRUE(touch.IsCompleted());
    const float endAt = TimeWhen([&] { return move.IsCompleted(); });
    EXPECT_NEAR(endAt - start, 1.f, 0.04f);                        // after the first segment, not the second
    EXPECT_EQ(handRt->anchoredPosition(), (Vector2{-300, -300}));  // the touch's tween-free place
    EXPECT_TRUE(Shown());
}

}  // namespace
