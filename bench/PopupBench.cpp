// Opening and closing a popup by name: the first show (the template builds its objects and the popup
// initialises), then reused shows and hides, instant and animated (0.3 s show, 0.2 s hide), on the
// simulated clock with the null renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace {

using namespace engine;

// A popup of a typical screen's size: 40 images and 10 labels in its content.
GameObject* BuildPopup(Transform* parent, bool instant) {
    // Builds one popup tree under the given parent. Both database entries use it, so the instant
    // and the animated popup have the same objects and differ in one flag.
    auto* go = GameObject::Create<RectTransform>("template", parent);
    go->AddComponent<Canvas>();
    go->AddComponent<GraphicRaycaster>();
    go->AddComponent<CanvasGroup>();
    auto* content = GameObject::Create<RectTransform>("Container", go->transform());
    RectTransform::Of(content->transform())->SetSizeDelta({800, 1200});
    for (int i = 0; i < 50; ++i) {
        auto* child = GameObject::Create<RectTransform>("Part", content->transform());
        RectTransform::Of(child->transform())->SetSizeDelta({120, 60});
        // Five columns, filled row by row downwards: part 7 is in column 2 of row 1, at (260,
        // -70). The integer division i / 5 gives the row.
        RectTransform::Of(child->transform())->SetAnchoredPosition({(i % 5) * 130.f, (i / 5) * -70.f});
        // The last column holds the labels: i = 4, 9, ... 49 makes 10 texts, and the other 40
        // parts become images.
        if (i % 5 == 4)
            child->AddComponent<Text>()->SetText("Row " + std::to_string(i));
        else
            child->AddComponent<Image>()->SetColor({0.3f, 0.3f, 0.3f, 1});
    }
    GameObject::Create<RectTransform>("Overlay", go->transform())->AddComponent<Image>();
    auto* c = go->AddComponent<Orvik::UIPopupController>();
    // The flag is set on both behaviours, while the scale and fade below are enabled either way.
    // The instant popup therefore carries the same animation settings as the animated one.
    c->ShowBehavior.InstantAnimation = instant;
    c->HideBehavior.InstantAnimation = instant;
    c->ShowBehavior.Animation.Scale.Enabled = true;
    c->ShowBehavior.Animation.Scale.Duration = 0.3f;
    c->HideBehavior.Animation.Fade.Enabled = true;
    c->HideBehavior.Animation.Fade.Duration = 0.2f;
    // Added last, when the child objects exist and the controller's behaviours are filled in, so
    // the popup component cannot start on a half-built template.
    go->AddComponent<Orvik::UIPopup>();
    return go;
}

// Makes a fresh scene with no popup built yet: the database holds two functions, not objects. The
// returned manager belongs to the engine's scene, so the pointer must not be used after the next
// Engine::ResetForTests.
Orvik::UIPopupManager* BuildScene() {
    // Each frame advances the clock by 1/60 s however long it really takes. The 0.3 s show is thus
    // about 18 frames and the 0.2 s hide about 12, with a few more for the changes of state.
    Time::UseSimulatedClock(1.f / 60.f);
    Engine::ResetForTests();
    Debug::SetQuiet(true);
    auto* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<GraphicRaycaster>();
    auto* container = GameObject::Create<RectTransform>("Popups", canvas->transform());
    auto* ui = GameObject::Create("UIManager");
    auto* pm = GameObject::Create("PopupManager", ui->transform())->AddComponent<Orvik::UIPopupManager>();
    // The container and the database are both assigned before UIManager is added and before the
    // first ShowPopup, which needs a template to build from and a parent to put it under.
    pm->popupsContainer = container->transform();
    auto db = std::make_shared<Orvik::UIPopupDatabase>();
    db->database.push_back({"Instant", [](Transform* parent) { return BuildPopup(parent, true); }});
    db->database.push_back({"Animated", [](Transform* parent) { return BuildPopup(parent, false); }});
    pm->database = db;
    ui->AddComponent<Orvik::UIManager>();
    return pm;
}

// A name with no popup yet gives false instead of a null access, so callers can poll for a state
// straight after asking for a show.
bool Is(Orvik::UIPopupManager* pm, const char* name, Orvik::VisibilityState s) {
    auto* p = pm->GetPopup(name);
    return p && p->VisibilityState == s;
}

// First show: builds and initialises the popup, then its one-frame show.
void BM_PopupFirstShow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Rebuilt for each iteration with the timer paused. Without a new scene, the second pass
        // would find the popup already built and measure a reuse.
        auto* pm = BuildScene();
        state.ResumeTiming();
        Orvik::UIManager::ShowPopup("Instant");
        Engine::RunFrame();
        benchmark::DoNotOptimize(Is(pm, "Instant", Orvik::VisibilityState::Shown));
    }
    Engine::ResetForTests();
}
BENCHMARK(BM_PopupFirstShow)->Unit(benchmark::kMicrosecond);

// A cached popup shown (one frame) and hidden at once.
void BM_PopupReuseInstant(benchmark::State& state) {
    auto* pm = BuildScene();
    // One untimed show and hide builds the popup beforehand and leaves it hidden, the state each
    // timed pass starts from and returns to.
    Orvik::UIManager::ShowPopup("Instant");
    Engine::RunFrame();
    pm->HidePopup("Instant", true);
    for (auto _ : state) {
        Orvik::UIManager::ShowPopup("Instant");
        Engine::RunFrame();
        pm->HidePopup("Instant", true);
    }
    // No frame runs between the last instant hide and this check, so it also confirms that the
    // hide takes effect within the call itself.
    if (!Is(pm, "Instant", Orvik::VisibilityState::Hidden)) state.SkipWithError("popup not hidden");
    Engine::ResetForTests();
}
BENCHMARK(BM_PopupReuseInstant)->Unit(benchmark::kMicrosecond);

// A cached popup through its animated show and hide: every frame of both (about 34 frames).
void BM_PopupReuseAnimated(benchmark::State& state) {
    auto* pm = BuildScene();
    int frames = 0;
    for (auto _ : state) {
        Orvik::UIManager::ShowPopup("Animated");
        // Runs a frame before looking at the state, and stops at the first frame that reports
        // Shown. Nothing else ends the loop, so the animation must be able to finish under the
        // simulated clock.
        do {
            Engine::RunFrame();
            ++frames;
        } while (!Is(pm, "Animated", Orvik::VisibilityState::Shown));
        // Passing false plays the fade, so the popup reaches Hidden some frames later and the
        // second loop has to wait for it.
        pm->HidePopup("Animated", false);
        do {
            Engine::RunFrame();
            ++frames;
        } while (!Is(pm, "Animated", Orvik::VisibilityState::Hidden));
    }
    // Frames of show and hide together, averaged: 340 frames over 10 iterations give 34. A change
    // here means the animation's length changed, which also moves the time per iteration.
    state.counters["frames_per_cycle"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
    Engine::ResetForTests();
}
BENCHMARK(BM_PopupReuseAnimated)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
