// Audio: 64 simultaneous one-shots, their start cost on the engine side and SDL2_mixer's mixing of them.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace {

constexpr int kVoices = 64;

// A decaying noisy tone of `seconds` at 44.1 kHz, like an effect.
std::shared_ptr<engine::AudioClip> Effect(float seconds, int seed) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * 44100));
    uint32_t r = static_cast<uint32_t>(seed) * 2654435761u;
    for (size_t i = 0; i < s.size(); ++i) {
        r = r * 1664525u + 1013904223u;
        double t = static_cast<double>(i) / 44100;
        double v = std::sin(t * (200 + seed * 17) * 6.283) * 0.5 +
                   (static_cast<double>(r >> 9) / (1u << 23) - 0.5) * 0.3;
        s[i] = static_cast<int16_t>(v * std::exp(-3 * t) * 12000);
    }
    std::string name = "effect";
    name += std::to_string(seed);
    return engine::AudioClip::FromSamples(name, s, 44100);
}

struct Scene {
    std::vector<engine::AudioSource*> sources;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    explicit Scene(float seconds) {
        engine::Debug::SetQuiet(true);
        engine::Time::UseSimulatedClock();
        engine::Engine::ResetForTests();
        for (int i = 0; i < kVoices; ++i) {
            clips.push_back(Effect(seconds, i % 8));
            std::string name = "source";
            name += std::to_string(i);
            auto* s = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
            s->SetPlayOnAwake(false);
            sources.push_back(s);
        }
    }
    ~Scene() { engine::Engine::ResetForTests(); }
    void PlayAll() {
        for (int i = 0; i < kVoices; ++i) sources[i]->PlayOneShot(clips[i], 0.5f);
    }
};

// Engine side: 64 PlayOneShot calls and one frame with all 64 playing (null backend).
void BM_Start64OneShots(benchmark::State& state) {
    engine::Audio::UseNullBackend();
    Scene scene(0.5f);
    for (auto _ : state) {
        scene.PlayAll();
        engine::Engine::RunFrame();
        state.PauseTiming();
        for (auto* s : scene.sources) s->Stop();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kVoices);
}
BENCHMARK(BM_Start64OneShots)->Unit(benchmark::kMicrosecond);

std::atomic<int64_t> mixedBytes{0};
void CountMixed(void*, Uint8*, int len) {
    mixedBytes += len;
}

// SDL2_mixer mixing 64 overlapping one-shots, as fast as the "disk" driver takes them (written to /dev/null
// with no delay). One iteration is the wall time of mixing one second of sound while all 64 play;
// "realtime" is seconds of sound mixed per second of wall time.
void BM_Mix64OneShots(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (!engine::Audio::UseSdlBackend()) {
        state.SkipWithError("SDL audio does not open");
        return;
    }
    Scene scene(4.0f);
    Mix_SetPostMix(CountMixed, nullptr);
    const int64_t oneSecond = 44100 * 2 * 2;  // stereo, 16 bits
    auto waitMixed = [&](int64_t from, int64_t bytes) {
        while (mixedBytes.load() - from < bytes) std::this_thread::yield();
    };
    // Decodes every clip once: a first play converts it to the device format.
    scene.PlayAll();
    for (auto* s : scene.sources) s->Stop();
    double mixedSeconds = 0, wall = 0;
    for (auto _ : state) {
        scene.PlayAll();
        waitMixed(mixedBytes.load(), oneSecond / 4);  // every voice is in the mix now
        int64_t from = mixedBytes.load();
        auto t0 = std::chrono::steady_clock::now();
        waitMixed(from, oneSecond);
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        int64_t mixed = mixedBytes.load() - from;
        state.SetIterationTime(took * oneSecond / static_cast<double>(mixed));
        wall += took;
        mixedSeconds += static_cast<double>(mixed) / oneSecond;
        if (engine::Audio::ActiveVoiceCount() != kVoices) state.SkipWithError("a voice ended early");
        for (auto* s : scene.sources) s->Stop();
    }
    Mix_SetPostMix(nullptr, nullptr);
    state.counters["realtime"] = wall > 0 ? mixedSeconds / wall : 0;
    engine::Audio::UseNullBackend();
}
BENCHMARK(BM_Mix64OneShots)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
