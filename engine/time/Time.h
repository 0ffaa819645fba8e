// Frame clock (scaled and unscaled), fixed step, and the wall and boot-time clocks; all fakeable.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Time {
public:
    // Seconds of scaled time at the start of this frame.
    static float time();
    static double timeAsDouble();
    // Scaled seconds of this frame: unscaledDeltaTime × timeScale, then capped at maximumDeltaTime.
    static float deltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    // Real seconds since start-up; in simulated mode, advances by the frame step.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static float maximumDeltaTime();  // 0.333 s
    // Target frame rate of the window loop (-1: vsync/unbounded).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Simulated clock: every frame lasts exactly `frameStep` real seconds (headless runs, tests).
    static void UseSimulatedClock(float frameStep = 1.f / 60.f);
    // Real clock: frame length read from the monotonic clock.
    static void UseRealClock();
    static bool IsSimulated();
    static float simulatedFrameStep();

    // Starts a frame: advances the clocks. Called by the engine's frame driver only.
    static void BeginFrame();
    // Fixed-step accounting: how many fixed steps are due this frame (consumed as they run).
    static bool ConsumeFixedStep();
    // Resets every clock to zero (tests).
    static void Reset();
};

// UTC wall clock in milliseconds since the Unix epoch.
class WallClock {
public:
    static int64_t UtcNowMilliseconds();
    // Tests: a fixed reading (advance with Advance); nullopt returns to the system clock.
    static void SetFake(std::optional<int64_t> utcMilliseconds);
    static void Advance(int64_t milliseconds);
};

// Milliseconds since the device booted, deep sleep included (CLOCK_BOOTTIME).
class BootClock {
public:
    static int64_t ElapsedMilliseconds();
    static void SetFake(std::optional<int64_t> milliseconds);
};

}  // namespace engine
