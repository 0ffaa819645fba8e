// Engine random generator and seed source; deterministic from the global seed when one is set.
#include "engine/platform/Random.h"

#include <algorithm>
#include <chrono>
#include <mutex>

namespace engine {
namespace {

struct RandomState {
    std::mutex mutex;  // guards the seed source; the engine generator itself is main-thread only
    std::optional<uint32_t> globalSeed;
    uint64_t counter = 0;
    std::mt19937 engine;
    bool engineSeeded = false;
};

RandomState& State() {
    static RandomState state;
    return state;
}

// SplitMix64 finaliser: spreads nearby inputs (seed, seed + 1, ...) over the whole range.
uint32_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<uint32_t>(x ^ (x >> 32));
}

// Stream 0 of a global seed belongs to the engine generator; NewSeed hands out streams 1, 2, ...
uint32_t Stream(uint32_t seed, uint64_t n) {
    return Mix((static_cast<uint64_t>(seed) << 32) ^ Mix(n));
}

std::mt19937& Engine() {
    auto& s = State();
    if (!s.engineSeeded) {
        uint32_t seed = Random::NewSeed();
        s.engine.seed(seed);
        s.engineSeeded = true;
    }
    return s.engine;
}

}  // namespace

float Random::Range(float min, float max) {
    float v = min + (max - min) * Value();
    // Rounding in the sum can step just past an end; the ends themselves stay reachable.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    auto& gen = Engine();
    // Rejection keeps every value equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do {
        r = gen();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // 32 random bits over 2^32 - 1 steps: both 0 and 1 can come out.
    return static_cast<float>(static_cast<double>(Engine()()) / 4294967295.0);
}

void Random::InitState(uint32_t seed) {
    auto& s = State();
    s.engine.seed(seed);
    s.engineSeeded = true;
}

void Random::SetGlobalSeed(std::optional<uint32_t> seed) {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.globalSeed = seed;
        s.counter = 0;
    }
    if (seed) {
        s.engine.seed(Stream(*seed, 0));
        s.engineSeeded = true;
    } else {
        s.engineSeeded = false;
    }
}

std::optional<uint32_t> Random::GlobalSeed() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.globalSeed;
}

uint32_t Random::NewSeed() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    uint64_t n = ++s.counter;
    if (s.globalSeed) return Stream(*s.globalSeed, n);
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return Mix(static_cast<uint64_t>(now) ^ (n << 48) ^ reinterpret_cast<uintptr_t>(&s));
}

}  // namespace engine
