// One simulated frame with 10,000 updating behaviours and 2,000 running tweens (target: 0.5 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// A cheap per-frame script: accumulates the frame time.
class Spinner : public Behaviour {
  public:
    float angle = 0;
    void Update() override { angle += Time::deltaTime() * 90.f; }
};

// Grown only in BuildScene, before the setter tweens take raw pointers into it; a resize while
// they run would leave those pointers dangling.
std::vector<float> g_values;  // setter tween targets

void BuildScene(int behaviours, int tweens) {
    Time::UseSimulatedClock(1.f / 60.f);
    Engine::ResetForTests();
    // At least one object even without tweens, because the behaviours are dealt out by i %
    // objects. With 10,000 and 2,000 each object carries 5 spinners; with no tweens all 10,000 sit
    // on one object.
    const int objects = tweens > 0 ? tweens : 1;
    g_values.assign(static_cast<size_t>(tweens), 0.f);
    std::vector<Transform*> transforms;
    for (int i = 0; i < objects; ++i) transforms.push_back(GameObject::Create("o")->transform());
    for (int i = 0; i < behaviours; ++i) transforms[i % objects]->gameObject()->AddComponent<Spinner>();
    for (int i = 0; i < tweens; ++i) {
        Transform* t = transforms[i];
        // Four kinds in equal shares, 500 each for 2,000 tweens. All loop without end, so the load
        // does not shrink however many frames the benchmark runs.
        switch (i % 4) {
            case 0:
                MoveTo(t, {10, 5, 0}, 1.f + i % 7 * 0.1f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                LocalRotateTo(t, {0, 0, 360}, 2.f, RotateMode::FastBeyond360)
                    .SetLoops(-1)
                    .SetEase(Ease::Linear);
                break;
            case 2:
                ScaleTo(t, 1.5f, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
                break;
            default: {
                float* v = &g_values[static_cast<size_t>(i)];
                Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 100.f, 1.5f, t)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            }
        }
    }
    // Run before timing, so the cost of starting everything stays out of the measured frames.
    for (int i = 0; i < 3; ++i) Engine::RunFrame();  // starts, first tween steps
}

void BM_Frame(benchmark::State& state) {
    BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) Engine::RunFrame();
    state.counters["tweens"] = Tweens::TotalPlayingTweens();
    Engine::ResetForTests();
}
// The pairs are behaviours and tweens: first the full load, then each half alone, to show which
// one a change in the total comes from.
BENCHMARK(BM_Frame)->Args({10000, 2000})->Args({10000, 0})->Args({0, 2000})->Unit(benchmark::kMicrosecond);

// The tween step alone.
void BM_TweenStep(benchmark::State& state) {
    BuildScene(0, static_cast<int>(state.range(0)));
    // Steps the manager directly instead of running a frame, leaving the rest of the engine's
    // frame work out of the figure.
    for (auto _ : state) TweenManager::Instance().Step();
    Engine::ResetForTests();
}
BENCHMARK(BM_TweenStep)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
