// UI animation: from and to values, tween ids, instant runs, punches, loops and the animated element.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimator.h"

using namespace Orvik::UI::Animation;
using engine::Vector3;

namespace {
// Runs single animation parts through UIAnimator's static functions, then whole show, hide and
// loop behaviours through UIAnimationComponent. The usual path is to fill in a UIAnimation, work
// out its start and end values, start the tween on a rectangle and let time pass before reading
// the result. Tweens are found again by an id made from the element, the animation type and the
// part, which is how one loop can be stopped while another runs on. Several tests set the global
// time scale to 0 to show that the tweens run on real time, and set it back to 1 afterwards.
constexpr float kEps = 1e-3f;
// Compares axis by axis with a tolerance of 0.001, as a finished tween need not land on the exact
// float.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}
}  // namespace

class UIAnimationTest : public UITest {
  protected:
    // An element with its own canvas (required by the direction positions).
    engine::GameObject* CanvasElement(const std::string& name, engine::Vector2 size = {200, 100}) {
        auto* go = Element(name, size);
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::GraphicRaycaster>();
        return go;
    }
};

TEST_F(UIAnimationTest, DurationsOfParts) {
    UIAnimation a(AnimationType::Show);
    // A part that is not enabled adds nothing: the total is 0 although Scale has a default
    // duration of 0.3 s.
    EXPECT_EQ(a.TotalDuration(), 0.f);
    EXPECT_EQ(a.StartDelay(), 0.f);
    a.Fade.Enabled = true;
    a.Fade.StartDelay = 0.2f;
    a.Fade.Duration = 0.5f;
    // The total includes the wait before the part: 0.2 + 0.5 = 0.7 s.
    EXPECT_FLOAT_EQ(a.TotalDuration(), 0.7f);
    EXPECT_FLOAT_EQ(a.StartDelay(), 0.2f);
    // Part defaults after a reset.
    EXPECT_EQ(a.Scale.From, (Vector3{0.7f, 0.7f, 1}));
    EXPECT_FLOAT_EQ(a.Scale.Duration, 0.3f);
    EXPECT_EQ(a.Rotate.RotateMode, engine::RotateMode::FastBeyond360);
    EXPECT_EQ(a.Move.LoopType, engine::LoopType::Yoyo);
}

TEST_F(UIAnimationTest, ShowMoveFromTheLeftEndsAtZero) {
    auto* go = CanvasElement("El");
    auto* rt = Rect(go);
    // An off-centre pivot makes its share of the width visible in the result: 200 * 0.25 = 50,
    // where a centred pivot would give 100.
    rt->SetPivot({0.25f, 0.5f});
    UIAnimation a(AnimationType::Show);
    a.Move.Enabled = true;
    a.Move.Duration = 0.5f;
    float rootW = Rect(root)->rect().width;
    // With a root of zero width the expected start would shrink to the pivot term alone and prove
    // little.
    ASSERT_GT(rootW, 0);
    Vector3 from = UIAnimator::GetAnimationMoveFrom(rt, a, {});
    Vector3 to = UIAnimator::GetAnimationMoveTo(rt, a, {});
    EXPECT_FLOAT_EQ(from.x, -(rootW / 2 + 200 * 0.25f));
    EXPECT_EQ(to, (Vector3{}));
    UIAnimator::Move(rt, a, from, to, false);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, from.x);  // set to the start at once
    Seconds(0.6f);
    ExpectNear(rt->anchoredPosition3D(), {});
}

TEST_F(UIAnimationTest, DirectionPositions) {
    auto* go = CanvasElement("El");
    UIAnimation a(AnimationType::Hide);
    a.Move.Enabled = true;
    // A custom position is returned as given. The start value {1, 2, 3} is neither added to it nor
    // used in its place.
    a.Move.Direction = Direction::CustomPosition;
    a.Move.CustomPosition = {12, -34, 5};
    EXPECT_EQ(UIAnimator::GetAnimationMoveTo(Rect(go), a, {1, 2, 3}), (Vector3{12, -34, 5}));
    // A value outside the enum falls through to the zero vector, not to the start value passed in.
    a.Move.Direction = static_cast<Direction>(99);
    EXPECT_EQ(UIAnimator::GetToPositionByDirection(Rect(go), a, {1, 2, 3}), (Vector3{}));
    // This element has no canvas of its own, so every direction tried gives zero, even the custom
    // position that worked above.
    auto* plain = Element("Plain");
    for (auto d : {Direction::Left, Direction::TopRight, Direction::CustomPosition}) {
        a.Move.Direction = d;
        EXPECT_EQ(UIAnimator::GetToPositionByDirection(Rect(plain), a, {1, 2, 3}), (Vector3{})) << int(d);
    }
    EXPECT_EQ(UIAnimator::ReverseDirection(Direction::TopLeft), Direction::BottomRight);
    EXPECT_EQ(UIAnimator::ReverseDirection(Direction::MiddleCenter), Direction::MiddleCenter);
    // An out-of-range direction has no opposite and comes back as Left.
    EXPECT_EQ(UIAnimator::ReverseDirection(static_cast<Direction>(-1)), Direction::Left);
}

TEST_F(UIAnimationTest, DisabledPartWithInstantActionStillSetsEndAndCallsBack) {
    auto* rt = Rect(Element("El"));
    UIAnimation a(AnimationType::Show);
    std::vector<std::string> calls;
    // The part is disabled, but the instant flag still writes the end value and runs both
    // callbacks, start before complete, before the call returns.
    UIAnimator::Move(
        rt, a, {}, {7, 8, 9}, true, [&] { calls.push_back("start"); }, [&] { calls.push_back("complete"); });
    EXPECT_EQ(rt->anchoredPosition3D(), (Vector3{7, 8, 9}));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    calls.clear();
    // Without the instant flag a disabled part is skipped altogether: no start callback, even
    // after two frames.
    UIAnimator::Move(rt, a, {}, {1, 1, 1}, false, [&] { calls.push_back("start"); });
    Frames(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(UIAnimationTest, FadeAddsACanvasGroupAndReachesItsEnd) {
    auto* go = Element("El");
    UIAnimation a(AnimationType::Show);
    a.Fade.Enabled = true;
    a.Fade.Duration = 0.2f;
    UIAnimator::Fade(Rect(go), a, 0.f, 1.f, false);
    auto* g = go->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(g, nullptr);
    // The group did not exist before the call. It is added and set to the fade's start value at
    // once, so the element does not flash at full alpha for a frame.
    EXPECT_FLOAT_EQ(g->alpha(), 0.f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(g->alpha(), 1.f);
}

TEST_F(UIAnimationTest, ScaleZOfEachKind) {
    struct Case {
        AnimationType type;
        float expectedZ;
    };
    // Show, Hide and Loop end with z at 1, while Punch and State keep the element's own z of 3.
    // The z values in From, To and By (7, 9 and 4) differ from both, so any of them leaking into
    // the scale would show.
    for (Case k : {Case{AnimationType::Show, 1}, Case{AnimationType::Hide, 1}, Case{AnimationType::Loop, 1},
                   Case{AnimationType::Punch, 3}, Case{AnimationType::State, 3}}) {
        auto* go = Element("El");
        auto* rt = Rect(go);
        go->transform()->SetLocalScale({1, 1, 3});
        UIAnimation a(k.type);
        a.Scale.Enabled = true;
        a.Scale.From = {0.5f, 0.5f, 7};
        a.Scale.To = {2, 2, 9};
        a.Scale.By = {0.2f, 0.2f, 4};
        a.Scale.NumberOfLoops = 2;
        Vector3 start{1, 1, 3};
        switch (k.type) {
            case AnimationType::Loop:
                UIAnimator::ScaleLoop(rt, a);
                break;
            case AnimationType::Punch:
                UIAnimator::ScalePunch(rt, a, start);
                break;
            case AnimationType::State:
                UIAnimator::ScaleState(rt, a, start);
                break;
            default:
                // Show and Hide take explicit end points, worked out here from the animation and
                // the start scale. The other kinds work theirs out inside the call.
                UIAnimator::Scale(rt, a, UIAnimator::GetAnimationScaleFrom(a, start),
                                  UIAnimator::GetAnimationScaleTo(a, start), false);
        }
        Seconds(1.5f);
        EXPECT_FLOAT_EQ(go->transform()->localScale().z, k.expectedZ) << engine::EnumName(k.type);
        // Destroyed at once so that the next kind starts on a fresh element with no tween or scale
        // left over.
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(UIAnimationTest, MovePunchReturnsToTheStart) {
    auto* rt = Rect(Element("El"));
    rt->SetAnchoredPosition({30, 40});
    UIAnimation a(AnimationType::Punch);
    a.Move.Enabled = true;
    a.Move.By = {50, 0, 0};
    a.Move.Duration = 0.3f;
    bool done = false;
    UIAnimator::MovePunch(rt, a, {30, 40, 0}, {}, [&] { done = true; });
    // The punch is not complete when its 0.3 s duration has passed: one frame later the callback
    // has still not run. It arrives within the next 0.1 s, so code waiting for the end must use
    // the callback, not the duration.
    Seconds(0.3f);
    Frames(1);
    EXPECT_FALSE(done);
    Seconds(0.1f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(rt->anchoredPosition().x, 30, kEps);
    EXPECT_NEAR(rt->anchoredPosition().y, 40, kEps);
}

TEST_F(UIAnimationTest, TweenIdsAreKeptApartPerElement) {
    auto* a = Element("A");
    auto* b = Element("B");
    // The id is the instance id, the type and the part joined by hyphens, so an element with
    // instance id 12 would get 12-Show-Move.
    EXPECT_EQ(UIAnimator::GetTweenId(Rect(a), AnimationType::Show, AnimationAction::Move),
              std::to_string(a->GetInstanceID()) + "-Show-Move");
    EXPECT_NE(UIAnimator::GetTweenId(Rect(a), AnimationType::Loop, AnimationAction::Fade),
              UIAnimator::GetTweenId(Rect(b), AnimationType::Loop, AnimationAction::Fade));
    UIAnimation loop(AnimationType::Loop);
    loop.Move.Enabled = true;
    loop.Move.By = {10, 0, 0};
    UIAnimation loopB = loop;
    UIAnimator::MoveLoop(Rect(a), loop, {});
    UIAnimator::MoveLoop(Rect(b), loopB, {});
    Frames(1);
    std::string idA = UIAnimator::GetTweenId(Rect(a), AnimationType::Loop, AnimationAction::Move);
    std::string idB = UIAnimator::GetTweenId(Rect(b), AnimationType::Loop, AnimationAction::Move);
    EXPECT_TRUE(engine::Tweens::IsTweening(idA));
    // Stops only the tweens of this element and this type. B's loop has the same type and part but
    // a different instance id, so it keeps running.
    UIAnimator::StopAnimations(Rect(a), AnimationType::Loop, true);
    EXPECT_FALSE(engine::Tweens::IsTweening(idA));
    EXPECT_TRUE(engine::Tweens::IsTweening(idB));
    // The loop swings between start - By and start + By.
    float lo = 1e9f, hi = -1e9f;
    // 240 frames are 4 s at 60 a second. The wide tolerance of 0.5 is there because a frame rarely
    // falls exactly on the turning point.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        lo = std::min(lo, Rect(b)->anchoredPosition().x);
        hi = std::max(hi, Rect(b)->anchoredPosition().x);
    }
    EXPECT_NEAR(lo, -10, 0.5f);
    EXPECT_NEAR(hi, 10, 0.5f);
}

TEST_F(UIAnimationTest, TweensIgnoreTheTimeScale) {
    auto* rt = Rect(Element("El"));
    UIAnimation a(AnimationType::State);
    a.Move.Enabled = true;
    // A state move ends at start plus By, here 0 + 100.
    a.Move.By = {100, 0, 0};
    a.Move.Duration = 0.2f;
    engine::Time::SetTimeScale(0);
    UIAnimator::MoveState(rt, a, {});
    Seconds(0.3f);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(rt->anchoredPosition().x, 100, kEps);
}

// Adds an element whose show and hide animate different parts, so a test can tell what a show
// restores from what it animates.
class UIAnimationComponentTest : public UIAnimationTest {
  protected:
    // The show fades from 0 to 1 in 0.5 s and the hide scales to 0 in 0.25 s. Neither touches the
    // other's part, so the scale left at 0 by a hide has to be reset by the next show.
    UIAnimationComponent* Animated() {
        auto* go = CanvasElement("Panel");
        auto* c = go->AddComponent<UIAnimationComponent>();
        c->ShowBehavior.Animation.Fade.Enabled = true;
        c->ShowBehavior.Animation.Fade.From = 0;
        c->ShowBehavior.Animation.Fade.To = 1;
        c->ShowBehavior.Animation.Fade.Duration = 0.5f;
        c->HideBehavior.Animation.Scale.Enabled = true;
        c->HideBehavior.Animation.Scale.To = {0, 0, 1};
        c->HideBehavior.Animation.Scale.Duration = 0.25f;
        return c;
    }
};

TEST_F(UIAnimationComponentTest, HideThenShowRunsInRealTime) {
    auto* c = Animated();
    std::vector<std::string> calls;
    c->ShowBehavior.OnFinished.Event->AddListener([&] { calls.push_back("shown"); });
    c->HideBehavior.OnStart.Event->AddListener([&] { calls.push_back("hiding"); });
    c->Show();  // a fresh element counts as showing: refused
    Frames(1);
    EXPECT_EQ(c->VisibilityState, Orvik::VisibilityState::Showing);

    engine::Time::SetTimeScale(0);
    // Unlike Show, Hide is accepted while the element still counts as showing, which is how a
    // fresh element leaves that state.
    c->Hide();
    EXPECT_EQ(c->VisibilityState, Orvik::VisibilityState::Hiding);
    // Leaves 0.1 s beyond the 0.25 s scale for the state to settle and the canvas and raycaster to
    // be switched off.
    Seconds(0.35f);
    EXPECT_EQ(c->VisibilityState, Orvik::VisibilityState::Hidden);
    EXPECT_FALSE(c->Canvas()->enabled());
    EXPECT_FALSE(c->GraphicRaycaster()->enabled());
    EXPECT_FLOAT_EQ(c->transform()->localScale().x, 0);

    c->Show();
    Frames(1);
    EXPECT_EQ(c->VisibilityState, Orvik::VisibilityState::Showing);
    EXPECT_TRUE(c->Canvas()->enabled());
    EXPECT_EQ(c->transform()->localScale(), (Vector3{1, 1, 1}));  // disabled part: reset to start
    // With the frame before it this passes the 0.5 s fade, after which the state becomes Shown.
    Seconds(0.55f);
    EXPECT_EQ(c->VisibilityState, Orvik::VisibilityState::Shown);
    EXPECT_FLOAT_EQ(c->CanvasGroup()->alpha(), 1);
    EXPECT_TRUE(c->GraphicRaycaster()->enabled());
    engine::Time::SetTimeScale(1);
    // The refused first Show left no entry, so the list holds one hide followed by one show.
    EXPECT_EQ(calls, (std::vector<std::string>{"hiding", "shown"}));
}

TEST_F(UIAnimationComponentTest, InstantHideDeactivatesAndShowReactivates) {
    auto* c = Animated();
    c->DeactiveGameObjectWhenHide = true;
    // An instant hide reaches Hidden within the call, and the object is already inactive when it
    // returns.
    c->Hide(true);
    EXPECT_EQ(c->VisibilityState, Orvik::VisibilityState::Hidden);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    // Show switches the object back on itself, before any frame, so a caller need not activate it
    // first.
    c->Show();
    EXPECT_TRUE(c->gameObject()->activeSelf());
    Seconds(0.6f);
    EXPECT_EQ(c->VisibilityState, Orvik::VisibilityState::Shown);
}

TEST_F(UIAnimationComponentTest, MissingAnimationsAreReported) {
    auto* c = CanvasElement("Bare")->AddComponent<UIAnimationComponent>();
    c->Hide();
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error,
               "You are trying to HIDE the (Bare) UIView, but you did not enable any HIDE animations. "
               "Enable at least one HIDE animation in order to fix this issue."));
    c->Show();
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "You are trying to SHOW the (Bare) View, but you did not enable any SHOW animations. "
                       "Enable at least one SHOW animation in order to fix this issue."));
    // Neither call had an animation to run, so after both errors the element is still in its
    // starting state.
    EXPECT_EQ(c->VisibilityState, Orvik::VisibilityState::Showing);
}

TEST_F(UIAnimationComponentTest, LoopStartsAndStops) {
    auto* c = Animated();
    c->LoopBehavior.Animation.Rotate.Enabled = true;
    c->LoopBehavior.Animation.Rotate.By = {0, 0, 15};
    c->StartLoopAnimation();
    // Sampled while the loop is turning, so the angle only has to differ from 0. Its exact value
    // depends on the moment.
    Seconds(0.3f);
    EXPECT_NE(c->transform()->localEulerAngles().z, 0);
    std::string id = UIAnimator::GetTweenId(c->RectTransform(), AnimationType::Loop, AnimationAction::Rotate);
    EXPECT_TRUE(engine::Tweens::IsTweening(id));
    // The tween is gone as soon as the call returns, with no frame needed.
    c->StopLoopAnimation();
    EXPECT_FALSE(engine::Tweens::IsTweening(id));
}
