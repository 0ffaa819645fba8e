// Each gesture recogniser's reported states, focus points, deltas and timings on the unscaled clock.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/input/Gestures.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "support/Headless.h"

using namespace engine;
using S = GestureState;

namespace {

// Drives gesture recognisers with scripted pointer events and checks the state reports they raise.
// Events queued on the manual source take effect when Frames steps the engine, so each script
// alternates queueing and stepping. Make hooks a recogniser to the shared reports list and
// registers it; tests then compare States() with the expected sequence and read focus, delta or
// time from single records. The host holds recognisers weakly, so a test must keep the pointer
// Make returns for as long as it wants reports. Tests with several scripts clear the list in
// between.
struct ReportRec {
    GestureState state;
    double time;
    Vector2 focus;
    Vector2 delta;
};

// 96 dpi, so one unit (inch) is 96 pixels; frames last 1/60 s.
class GestureTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Platform::SetDpi(96);
        src = &Input::UseManualSource();
    }
    // Values are copied inside the handler because state, focus and deltas belong to the report
    // being raised and change with the next one. Recognisers made in the same test write into the
    // same list.
    template <class G>
    std::shared_ptr<G> Make() {
        auto g = std::make_shared<G>();
        g->StateUpdated.Subscribe([this](GestureRecognizer& r) {
            reports.push_back({r.State(), Time::unscaledTimeAsDouble(), r.Focus(), {r.DeltaX(), r.DeltaY()}});
        });
        Gestures::AddGesture(g);
        return g;
    }
    std::vector<GestureState> States() const {
        std::vector<GestureState> s;
        for (auto& r : reports) s.push_back(r.state);
        return s;
    }
    // Holds for `seconds` (whole frames).
    void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    // Not owned. Taken again after each Engine::ResetForTests, so that a script feeds the source
    // now in use.
    ManualInputSource* src = nullptr;
    std::vector<ReportRec> reports;
};

TEST_F(GestureTest, TapOutcomes) {
    struct Case {
        const char* name;
        double hold;
        Vector2 moveTo;
        std::vector<GestureState> expected;
    };
    // At 96 dpi the 10 px wobble is about 0.10 in and still counts as a tap, while 50 px is about
    // 0.52 in and fails. Holding for 0.5 s is 30 frames, against 6 for 0.1 s.
    std::vector<Case> cases = {
        {"quick", 0.1, {100, 100}, {S::Ended}},
        {"small wobble", 0.1, {110, 100}, {S::Ended}},
        {"held too long", 0.5, {100, 100}, {S::Failed}},
        {"moved too far", 0.1, {150, 100}, {S::Failed}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh engine, source and recogniser, so a failed tap cannot
        // colour the next case.
        Engine::ResetForTests();
        reports.clear();
        src = &Input::UseManualSource();
        auto tap = Make<TapGestureRecognizer>();
        src->PointerDown(1, {100, 100});
        Frames(1);
        src->PointerMove(1, c.moveTo);
        Wait(c.hold);
        src->PointerUp(1, c.moveTo);
        Frames(1);
        EXPECT_EQ(States(), c.expected);
        // The focus of a finished tap is where the finger lifted, not where it landed; the wobble
        // case tells the two apart.
        if (!reports.empty() && reports.back().state == S::Ended) {
            EXPECT_EQ(reports.back().focus, c.moveTo);
        }
        // Ended and Failed are only passing states: after reporting either, the recogniser is back
        // at Possible and ready for the next touch.
        EXPECT_EQ(tap->State(), S::Possible);
    }
}

TEST_F(GestureTest, TwoFingerTapFromFingersOrARightClick) {
    auto two = Make<TapGestureRecognizer>();
    two->MinimumNumberOfTouchesToTrack = 2;
    src->PointerDown(1, {100, 100});
    src->PointerDown(2, {200, 300});
    Frames(2);
    src->PointerUp(1, {100, 100});
    Frames(1);
    EXPECT_TRUE(reports.empty()) << "waits for the last finger";
    src->PointerUp(2, {200, 300});
    Frames(1);
    ASSERT_EQ(States(), std::vector<GestureState>{S::Ended});
    // Midpoint of the two fingers: ((100 + 200) / 2, (100 + 300) / 2).
    EXPECT_EQ(reports[0].focus, Vector2(150, 200));

    reports.clear();
    // A right click stands in for two fingers, so one pointer is enough and the focus is the mouse
    // position itself.
    src->PointerDown(0, {40, 50}, PointerButton::Right);
    Frames(2);
    src->PointerUp(0, {40, 50}, PointerButton::Right);
    Frames(1);
    ASSERT_EQ(States(), std::vector<GestureState>{S::Ended});
    EXPECT_EQ(reports[0].focus, Vector2(40, 50));

    reports.clear();
    src->PointerDown(1, {10, 10});
    Frames(2);
    src->PointerUp(1, {10, 10});
    Frames(1);
    EXPECT_EQ(States(), std::vector<GestureState>{S::Failed}) << "one finger is not a two-finger tap";
}

// The two halves differ in kind: a right click never starts the gesture and reports nothing, while
// a second finger spoils one already started and reports Failed once, even though both fingers
// lift.
TEST_F(GestureTest, OneFingerTapIgnoresRightClicksAndFailsOnASecondFinger) {
    auto tap = Make<TapGestureRecognizer>();
    src->PointerDown(0, {40, 50}, PointerButton::Right);
    Frames(1);
    src->PointerUp(0, {40, 50}, PointerButton::Right);
    Frames(1);
    EXPECT_TRUE(reports.empty());

    src->PointerDown(1, {100, 100});
    src->PointerDown(2, {200, 100});
    Frames(1);
    src->PointerUp(1, {100, 100});
    src->PointerUp(2, {200, 100});
    Frames(1);
    EXPECT_EQ(States(), std::vector<GestureState>{S::Failed});
}

TEST_F(GestureTest, DoubleTapNeedsTheSecondTapInTime) {
    auto dbl = Make<TapGestureRecognizer>();
    dbl->NumberOfTapsRequired = 2;
    // One tap takes four frames, three held and one to deliver the lift, so the clock on return is
    // the time of the lift.
    auto tapAt = [&](Vector2 p) {
        src->PointerDown(1, p);
        Frames(3);
        src->PointerUp(1, p);
        Frames(1);
    };
    tapAt({100, 100});
    Wait(0.2);
    tapAt({105, 100});
    ASSERT_EQ(States(), std::vector<GestureState>{S::Ended});
    EXPECT_EQ(reports[0].focus, Vector2(100, 100)) << "focus of the first tap";

    reports.clear();
    tapAt({100, 100});
    // Start of the wait for a second tap. The failure comes from the clock alone, with no new
    // event, and must fall within 0.05 s (three frames) after the threshold.
    double lifted = Time::unscaledTimeAsDouble();
    Wait(0.5);
    EXPECT_EQ(States(), std::vector<GestureState>{S::Failed});
    EXPECT_GT(reports[0].time - lifted, dbl->ThresholdSeconds);
    EXPECT_LT(reports[0].time - lifted, dbl->ThresholdSeconds + 0.05);
    // This tap counts as a new first tap. Its own wait has not run out when the states are
    // checked, so the list still holds just the earlier failure.
    tapAt({100, 100});
    EXPECT_EQ(States(), std::vector<GestureState>{S::Failed}) << "a late second tap starts over";
}

TEST_F(GestureTest, PanReportsMovementSinceTheLastReport) {
    auto pan = Make<PanGestureRecognizer>();
    pan->ThresholdUnits = 0.05f;  // 4.8 px
    src->PointerDown(0, {100, 100});
    Frames(1);
    // 3 px is under the 4.8 px threshold, but the movement is not lost: the Began report below has
    // a delta of 10, not 7.
    src->PointerMove(0, {103, 100});
    Frames(1);
    EXPECT_TRUE(reports.empty()) << "below the threshold";
    src->PointerMove(0, {110, 100});
    Frames(1);
    src->PointerMove(0, {110, 130});
    Frames(1);
    // Move and lift share a frame yet give two reports, since each event is handled on its own:
    // 110 to 90 is Executing with -20, then 90 to 95 is Ended with +5.
    src->PointerMove(0, {90, 130});
    src->PointerUp(0, {95, 130});
    Frames(1);
    ASSERT_EQ(States(), (std::vector<GestureState>{S::Began, S::Executing, S::Executing, S::Ended}));
    EXPECT_EQ(reports[0].delta, Vector2(10, 0)) << "began carries the movement from the touch-down";
    EXPECT_EQ(reports[1].delta, Vector2(0, 30));
    EXPECT_EQ(reports[2].delta, Vector2(-20, 0));
    EXPECT_EQ(reports[3].delta, Vector2(5, 0));
    EXPECT_EQ(reports[3].focus, Vector2(95, 130));
    // The deltas add up to the whole path, from (100, 100) to (95, 130), so a caller can sum them
    // without drift.
    Vector2 sum;
    for (auto& r : reports) sum += r.delta;
    EXPECT_EQ(sum, Vector2(-5, 30));
}

TEST_F(GestureTest, PanIgnoresHoverAndASecondFinger) {
    auto pan = Make<PanGestureRecognizer>();
    src->PointerMove(0, {0, 0});
    src->PointerMove(0, {300, 0});
    Frames(1);
    EXPECT_TRUE(reports.empty());
    // The first finger down owns the pan. The second moves 400 px on each axis, far over any
    // threshold used here, and still starts nothing.
    src->PointerDown(1, {100, 100});
    src->PointerDown(2, {500, 500});
    src->PointerMove(2, {900, 900});
    Frames(1);
    EXPECT_TRUE(reports.empty());
    src->PointerMove(1, {150, 100});
    src->PointerCancel(1);
    Frames(1);
    EXPECT_EQ(States(), (std::vector<GestureState>{S::Began, S::Ended})) << "a cancel ends the pan";
}

// Each factor is relative to the previous report, so their product is the total change: 2 * 1.5 *
// 1 = 3, matching a finger distance that grows from 100 to 300 px.
TEST_F(GestureTest, PinchScaleFactorsMultiplyToTheWholeChange) {
    auto scale = Make<ScaleGestureRecognizer>();
    std::vector<float> factors;
    scale->StateUpdated.Subscribe([&](GestureRecognizer&) { factors.push_back(scale->ScaleMultiplier()); });
    src->PointerDown(1, {100, 100});
    src->PointerDown(2, {200, 100});
    Frames(1);
    src->PointerMove(2, {205, 100});  // 5 px: under 0.15 in
    Frames(1);
    EXPECT_TRUE(reports.empty());
    // The distance is now 200 px, and the factor 2 is measured from the 100 px at touch-down.
    // Measuring from the ignored 105 px would give about 1.9.
    src->PointerMove(2, {300, 100});
    Frames(1);
    src->PointerMove(1, {0, 100});
    Frames(1);
    src->PointerUp(1, {0, 100});
    Frames(1);
    ASSERT_EQ(States(), (std::vector<GestureState>{S::Began, S::Executing, S::Ended}));
    EXPECT_FLOAT_EQ(factors[0], 2.f);
    EXPECT_FLOAT_EQ(factors[1], 1.5f);
    EXPECT_FLOAT_EQ(factors[2], 1.f);
    // Midpoint after the first finger moved: (0 + 300) / 2 = 150.
    EXPECT_EQ(reports[1].focus, Vector2(150, 100));
}

// A wheel has no lift event, so the gesture ends by a timeout that restarts with every wheel step.
TEST_F(GestureTest, WheelScalesAroundTheMouseAndEndsWhenQuiet) {
    auto scale = Make<ScaleGestureRecognizer>();
    std::vector<float> factors;
    scale->StateUpdated.Subscribe([&](GestureRecognizer&) { factors.push_back(scale->ScaleMultiplier()); });
    src->Wheel({300, 400}, 1);
    Frames(1);
    double first = Time::unscaledTimeAsDouble();
    // Two steps back divide by 1.1 twice, which gives about 0.826.
    src->Wheel({300, 400}, -2);
    Frames(1);
    Wait(0.5);
    ASSERT_EQ(States(), (std::vector<GestureState>{S::Began, S::Executing, S::Ended}));
    EXPECT_FLOAT_EQ(factors[0], 1.1f);
    EXPECT_NEAR(factors[1], 1 / (1.1f * 1.1f), 1e-5);
    EXPECT_FLOAT_EQ(factors[2], 1.f);
    EXPECT_EQ(reports[0].focus, Vector2(300, 400));
    // The second wheel event arrived one frame after first, so the quiet time is counted from
    // there. The 0.02 s of slack covers the one frame by which the end can be late.
    double quiet = reports[2].time - (first + 1.0 / 60);
    EXPECT_GE(quiet, scale->WheelEndSeconds);
    EXPECT_LT(quiet, scale->WheelEndSeconds + 0.02);
}

TEST_F(GestureTest, LongPressTimings) {
    auto lp = Make<LongPressGestureRecognizer>();
    lp->MinimumDurationSeconds = 0.3f;
    src->PointerDown(1, {100, 100});
    Frames(1);
    double down = Time::unscaledTimeAsDouble();
    Wait(0.2);
    EXPECT_TRUE(reports.empty());
    // Together the two waits make 0.4 s, past the 0.3 s minimum. Began may come up to one frame
    // late because time is checked once per frame; the 1e-9 absorbs rounding in the clock.
    Wait(0.2);
    ASSERT_EQ(States(), std::vector<GestureState>{S::Began});
    EXPECT_GE(reports[0].time - down, 0.3 - 1e-9);
    EXPECT_LT(reports[0].time - down, 0.3 + 1.0 / 60 + 1e-9);
    // Once the press has begun, movement no longer fails it: 200 px here is reported as Executing,
    // while 100 px before Began is a failure in the next test.
    src->PointerMove(1, {300, 100});
    Frames(1);
    src->PointerUp(1, {300, 120});
    Frames(1);
    ASSERT_EQ(States(), (std::vector<GestureState>{S::Began, S::Executing, S::Ended}));
    EXPECT_EQ(reports[1].delta, Vector2(200, 0));
    EXPECT_EQ(reports[2].focus, Vector2(300, 120));
}

TEST_F(GestureTest, LongPressFailsWhenMovedOrLiftedEarly) {
    auto lp = Make<LongPressGestureRecognizer>();
    lp->MinimumDurationSeconds = 0.3f;
    src->PointerDown(1, {100, 100});
    Frames(1);
    src->PointerMove(1, {200, 100});
    Frames(1);
    src->PointerMove(1, {250, 100});  // further away: no second report
    // Waits well past the 0.3 s minimum with the finger still down, to show that a failed press
    // cannot begin later.
    Wait(1);
    EXPECT_EQ(States(), std::vector<GestureState>{S::Failed}) << "no began after moving away";
    // No frame is stepped here, so this lift and the next touch-down are handled in the same
    // frame, in that order.
    src->PointerUp(1, {200, 100});
    reports.clear();
    src->PointerDown(1, {100, 100});
    Wait(0.1);
    src->PointerUp(1, {100, 100});
    Wait(1);
    // Lifting too early is silent: unlike moving away, it gives no Failed report.
    EXPECT_TRUE(reports.empty());
}

TEST_F(GestureTest, SwipeDirectionAndSpeed) {
    struct Case {
        const char* name;
        SwipeDirection wanted;
        Vector2 to;
        int frames;
        GestureState expected;
        SwipeDirection direction;
    };
    // The direction column is compared just for swipes that end, so Any in the failing rows is a
    // filler. The slow and the fast swipe to the right cover the same 200 px; only the time
    // differs.
    std::vector<Case> cases = {
        {"fast right", SwipeDirection::Any, {300, 110}, 6, S::Ended, SwipeDirection::Right},
        {"fast down (y up)", SwipeDirection::Any, {110, -100}, 6, S::Ended, SwipeDirection::Down},
        {"too slow", SwipeDirection::Any, {300, 100}, 120, S::Failed, SwipeDirection::Any},
        {"too short", SwipeDirection::Any, {110, 100}, 1, S::Failed, SwipeDirection::Any},
        {"wrong direction", SwipeDirection::Up, {300, 100}, 6, S::Failed, SwipeDirection::Any},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        reports.clear();
        src = &Input::UseManualSource();
        auto sw = Make<SwipeGestureRecognizer>();
        sw->Direction = c.wanted;
        src->PointerDown(1, {100, 100});
        Frames(1);
        src->PointerMove(1, c.to);
        Frames(c.frames);
        src->PointerUp(1, c.to);
        Frames(1);
        ASSERT_EQ(States(), std::vector<GestureState>{c.expected});
        if (c.expected == S::Ended) {
            EXPECT_EQ(sw->EndDirection(), c.direction);
            EXPECT_EQ(reports[0].delta, c.to - Vector2(100, 100));
            // Velocity is in pixels per second over the whole touch. The lift is handled c.frames
            // + 1 frames after the touch-down, so the first case gives 200 / (7 / 60), about 1714.
            EXPECT_NEAR(sw->VelocityX(), (c.to.x - 100) / ((c.frames + 1) / 60.0), 1e-2);
        }
    }
}

// The second finger circles the first from 0 to 90 degrees, so the reported turns must add up to
// pi / 2, positive for counter-clockwise with y up.
TEST_F(GestureTest, RotateReportsTurnsCounterClockwise) {
    auto rot = Make<RotateGestureRecognizer>();
    float total = 0;
    rot->StateUpdated.Subscribe([&](GestureRecognizer&) { total += rot->RotationRadians(); });
    src->PointerDown(1, {0, 0});
    src->PointerDown(2, {100, 0});
    Frames(1);
    src->PointerMove(2, {100, 2});  // about 0.02 rad: under the threshold
    Frames(1);
    EXPECT_TRUE(reports.empty());
    // At 45 degrees. Began includes the small turn ignored before it; leaving out that 0.02 rad
    // would push the total outside the 1e-4 tolerance.
    src->PointerMove(2, {70.710678f, 70.710678f});
    Frames(1);
    src->PointerMove(2, {0, 100});
    Frames(1);
    src->PointerUp(2, {0, 100});
    Frames(1);
    ASSERT_EQ(States(), (std::vector<GestureState>{S::Began, S::Executing, S::Ended}));
    EXPECT_NEAR(total, std::numbers::pi / 2, 1e-4);
    EXPECT_EQ(reports[1].focus, Vector2(0, 50));
}

TEST_F(GestureTest, HostHoldsRecognisersWeaklyAndSkipsDisabledOnes) {
    auto tap = Make<TapGestureRecognizer>();
    auto pan = Make<PanGestureRecognizer>();
    EXPECT_EQ(Gestures::Count(), 2);
    Gestures::AddGesture(tap);
    EXPECT_EQ(Gestures::Count(), 2) << "added once";
    // Dropping the last owner is enough to unregister; no RemoveGesture call is needed.
    pan.reset();
    EXPECT_EQ(Gestures::Count(), 1);
    tap->Enabled = false;
    src->PointerDown(1, {0, 0});
    src->PointerUp(1, {0, 0});
    Frames(1);
    EXPECT_TRUE(reports.empty());
    tap->Enabled = true;
    // The test still owns the recogniser and it is enabled again, so the silence that follows
    // comes from the removal alone.
    Gestures::RemoveGesture(tap);
    src->PointerDown(1, {0, 0});
    src->PointerUp(1, {0, 0});
    Frames(1);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Gestures::Count(), 0);
}

}  // namespace

namespace {

TEST_F(GestureTest, ShowTouchesDrawsHeldPointers) {
    auto r = CreateOffscreenRenderer(64, 64);
    ASSERT_TRUE(r);
    // Ownership moves to the engine here, so r is empty from now on and pixels are read through
    // Renderer::Current().
    Renderer::Install(std::move(r));
    Gestures::SetShowTouches(true);
    // Pointer y runs up and pixel rows run down: 64 - 54 = 10.
    src->PointerDown(1, {10, 54});  // pixel (10, 10)
    Frames(1);
    auto lit = Renderer::Current().ReadPixel(10, 10);
    ASSERT_TRUE(lit);
    EXPECT_GT(lit->r, 100);
    EXPECT_EQ(Renderer::Current().ReadPixel(40, 40)->r, 0);
    // The finger is still held, so the pixel goes dark because of the switch and not because of a
    // lift.
    Gestures::SetShowTouches(false);
    Frames(1);
    EXPECT_EQ(Renderer::Current().ReadPixel(10, 10)->r, 0);
}

}  // namespace
