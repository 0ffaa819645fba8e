// Frame clock and the fakeable wall and boot-time clocks.
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Turns a stream of frames into scaled, unscaled and fixed-step time, all kept in one shared
// record. BeginFrame picks the raw frame length, either the simulated step or the steady-clock
// difference, and feeds it to unscaled time, the capped scaled delta and the fixed-step
// accumulator. ConsumeFixedStep then drains that accumulator, so it is called repeatedly after
// BeginFrame until it returns false. The wall and boot clocks stand apart, each with an optional
// override that Reset leaves alone.
struct Clock {
    double time = 0, unscaled = 0, realtime = 0;
    float dt = 0, udt = 0;
    float scale = 1;
    int frame = 0;
    float fixedDt = 0.02f;
    double fixedAccum = 0;
    int fixedBudget = 0;
    bool simulated = true;
    float step = 1.f / 60.f;
    int targetFps = -1;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Built on the first call that needs it, which is also the moment `start` is taken.
Clock& C() {
    static Clock c;
    return c;
}

constexpr float kMaxDelta = 0.3333333f;

std::optional<int64_t> g_fakeWall;
std::optional<int64_t> g_fakeBoot;

}  // namespace

float Time::time() { return static_cast<float>(C().time); }
double Time::timeAsDouble() { return C().time; }
float Time::deltaTime() { return C().dt; }
float Time::unscaledTime() { return static_cast<float>(C().unscaled); }
double Time::unscaledTimeAsDouble() { return C().unscaled; }
float Time::unscaledDeltaTime() { return C().udt; }

double Time::realtimeSinceStartupAsDouble() {
    auto& c = C();
    // Simulated real time moves only in BeginFrame, so it stays constant within a frame; the real
    // clock moves between two calls.
    if (c.simulated) return c.realtime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - c.start).count();
}
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }

float Time::timeScale() { return C().scale; }
// A scale of 0 freezes scaled time and fixed steps, while unscaled time runs on.
void Time::SetTimeScale(float scale) { C().scale = std::max(0.f, scale); }
int Time::frameCount() { return C().frame; }
float Time::fixedDeltaTime() { return C().fixedDt; }
// The floor keeps BeginFrame's division by the step away from zero.
void Time::SetFixedDeltaTime(float dt) { C().fixedDt = std::max(0.0001f, dt); }
float Time::maximumDeltaTime() { return kMaxDelta; }
int Time::targetFrameRate() { return C().targetFps; }
void Time::SetTargetFrameRate(int fps) { C().targetFps = fps; }

void Time::UseSimulatedClock(float frameStep) {
    C().simulated = true;
    C().step = frameStep > 0 ? frameStep : 1.f / 60.f;
}
void Time::UseRealClock() {
    C().simulated = false;
    // Restarts the measurement, so the next frame does not include the time spent on the simulated
    // clock.
    C().last = std::chrono::steady_clock::now();
}
bool Time::IsSimulated() { return C().simulated; }
float Time::simulatedFrameStep() { return C().step; }

void Time::BeginFrame() {
    auto& c = C();
    double raw;
    if (c.simulated) {
        raw = c.step;
        c.realtime += raw;
    } else {
        auto now = std::chrono::steady_clock::now();
        raw = std::chrono::duration<double>(now - c.last).count();
        c.last = now;
        c.realtime = std::chrono::duration<double>(now - c.start).count();
    }
    ++c.frame;
    c.udt = static_cast<float>(raw);
    c.unscaled += raw;
    // Capped after scaling, so no time scale makes a frame longer than kMaxDelta.
    c.dt = std::min(static_cast<float>(raw) * c.scale, kMaxDelta);
    c.time += c.dt;
    c.fixedAccum += c.dt;
    // Enough fixed steps for a capped frame; time left over beyond them is dropped (see
    // ConsumeFixedStep), so the steps never fall behind and a slow frame never spirals.
    c.fixedBudget = static_cast<int>(kMaxDelta / c.fixedDt) + 1;
}

bool Time::ConsumeFixedStep() {
    auto& c = C();
    // The tolerance lets a sum that rounding left just short of a step still count. With 1/60 s
    // frames and a 0.02 s step, the first frame runs none and the second runs one, leaving about
    // 0.0133 s.
    if (c.fixedAccum + 1e-9 < c.fixedDt) return false;
    if (c.fixedBudget <= 0) {
        // Drops whole overdue steps but keeps the phase: 0.05 s left at a 0.02 s step becomes 0.01
        // s.
        c.fixedAccum = std::fmod(c.fixedAccum, static_cast<double>(c.fixedDt));
        return false;
    }
    c.fixedAccum -= c.fixedDt;
    --c.fixedBudget;
    return true;
}

void Time::Reset() {
    auto& c = C();
    // The clock mode and its step survive a reset; time scale, fixed step and target rate return
    // to their defaults.
    bool simulated = c.simulated;
    float step = c.step;
    c = Clock{};
    c.simulated = simulated;
    c.step = step;
}

int64_t WallClock::UtcNowMilliseconds() {
    if (g_fakeWall) return *g_fakeWall;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
void WallClock::SetFake(std::optional<int64_t> ms) { g_fakeWall = ms; }
void WallClock::Advance(int64_t ms) {
    // Without a fake reading there is nothing to advance, so the call does nothing.
    if (g_fakeWall) *g_fakeWall += ms;
}

int64_t BootClock::ElapsedMilliseconds() {
    if (g_fakeBoot) return *g_fakeBoot;
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
void BootClock::SetFake(std::optional<int64_t> ms) { g_fakeBoot = ms; }

}  // namespace engine
