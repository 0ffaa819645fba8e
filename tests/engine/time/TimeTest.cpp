// Frame clock under time scales, the fixed-step count, and the boot-time clock.
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/GameObject.h"
#include "support/Headless.h"

using engine::BootClock;
using engine::GameObject;
using engine::Time;

namespace {

// Counts the fixed steps, which the test turns back into time by multiplying by the step length.
class FixedCounter : public engine::Behaviour {
  public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

// Reads the system clock independently of BootClock. The seconds are widened to 64 bits before the
// multiplication, and the nanoseconds are cut to whole milliseconds.
int64_t OwnBootReading() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace

class Clock : public testsupport::HeadlessTest {
  protected:
    // Both clocks are set through static calls, so the usual 1/60 s step and the real boot clock
    // are put back before the base class tears down.
    void TearDown() override {
        Time::UseSimulatedClock(1.f / 60.f);
        BootClock::SetFake(std::nullopt);
        HeadlessTest::TearDown();
    }
};

TEST_F(Clock, DeltaTimeIsCappedAfterTheTimeScale) {
    struct Case {
        float frame, scale, delta;
    };
    // The order matters: 0.2 s at scale 4 is 0.8 s, which is cut to a third of a second, while 0.5
    // s at scale 0.5 gives 0.25 s and passes, although the raw frame is above the cap. The
    // unscaled delta is not cut.
    const Case cases[] = {
        {1.f / 60, 1, 1.f / 60}, {1.f / 60, 2, 1.f / 30}, {0.5f, 1, 0.3333333f},
        {0.2f, 4, 0.3333333f},   {0.5f, 0.5f, 0.25f},     {0.25f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " s at scale " << c.scale);
        Time::UseSimulatedClock(c.frame);
        Time::SetTimeScale(c.scale);
        Frames(1);
        EXPECT_NEAR(Time::deltaTime(), c.delta, 1e-6f);
        EXPECT_LE(Time::deltaTime(), Time::maximumDeltaTime());
        EXPECT_NEAR(Time::unscaledDeltaTime(), c.frame, 1e-6f);
    }
}

TEST_F(Clock, FixedUpdateRunsOncePerStepOfAccumulatedScaledTime) {
    auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    struct Case {
        float frame, scale;
        int frames;
    };
    // Slow frames at high scales must not leave the steps behind the clock.
    const Case cases[] = {
        {1.f / 60, 1, 120}, {1.f / 60, 0.5f, 90}, {0.1f, 3, 40}, {0.5f, 4, 20}, {0.05f, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " s at scale " << c.scale);
        Time::UseSimulatedClock(c.frame);
        Time::SetTimeScale(c.scale);
        // The counter and the clock run on from case to case, so each case measures from its own
        // starting readings.
        const double t0 = Time::timeAsDouble();
        const int f0 = counter->fixed;
        // Checked after each frame, so steps that lag and catch up later also fail. At 0.1 s and
        // scale 3 a frame brings 0.3 s, which is 15 steps of 0.02 s.
        for (int i = 0; i < c.frames; ++i) {
            Frames(1);
            const double elapsed = Time::timeAsDouble() - t0;
            const double stepped = (counter->fixed - f0) * Time::fixedDeltaTime();
            // Within one step of the clock (a part step carries over from the case before).
            ASSERT_NEAR(stepped, elapsed, Time::fixedDeltaTime() + 1e-6) << "frame " << i;
        }
    }
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(Clock, BootClockReadsTheBootTimeClockOrItsFake) {
    // The two own readings bracket the one under test. The comparisons allow equality, since all
    // three may fall within the same millisecond.
    const int64_t before = OwnBootReading();
    const int64_t read = BootClock::ElapsedMilliseconds();
    const int64_t after = OwnBootReading();
    EXPECT_LE(before, read);
    EXPECT_LE(read, after);
    BootClock::SetFake(123456);
    EXPECT_EQ(BootClock::ElapsedMilliseconds(), 123456);
    BootClock::SetFake(std::nullopt);
    EXPECT_GE(BootClock::ElapsedMilliseconds(), after);
}
