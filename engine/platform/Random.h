// Seedable randomness: the engine's generator and the game's shared source, both seeded from --seed.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

class Random {
public:
    // The engine's generator (the platform's Random.Range / Random.value).
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Integer in [min, max), max excluded; min when max <= min.
    static int Range(int min, int max);
    // Float in [0, 1], both ends included.
    static float Value();
    static void InitState(uint32_t seed);

    // Seed given on the command line (--seed); when set, every generator created later
    // (shared sources, per-call generators) is seeded from it deterministically.
    static void SetGlobalSeed(std::optional<uint32_t> seed);
    static std::optional<uint32_t> GlobalSeed();
    // A seed for a new generator: derived from the global seed when set, else from the clock.
    static uint32_t NewSeed();
};

}  // namespace engine
