// Frame pacing: the window's frame period follows the target frame rate, and the headless runner's
// simulated clock ignores it.
#include <gtest/gtest.h>

#include "app/GameLoop.h"
#include "engine/time/Time.h"
#include "support/Headless.h"

namespace {

TEST(FramePacing, ThePeriodFollowsTheTargetElseTheFallback) {
    struct Case {
        int target;
        bool pace;
        double period;
    };
    const Case cases[] = {
        {60, false, 1.0 / 60}, {30, true, 1.0 / 30}, {120, true, 1.0 / 120},
        {-1, true, 1.0 / 60},  {0, true, 1.0 / 60},  {-1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_DOUBLE_EQ(app::FramePeriodSeconds(c.target, c.pace), c.period);
    }
}

class SimulatedPacing : public testsupport::HeadlessTest {};

TEST_F(SimulatedPacing, ATargetFrameRateDoesNotSlowOrStretchSimulatedFrames) {
    engine::Time::SetTargetFrameRate(10);
    Frames(60);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.f / 60);
    EXPECT_NEAR(engine::Time::timeAsDouble(), 1.0, 1e-6);
    engine::Time::SetTargetFrameRate(-1);
}

}  // namespace
