// One UI frame with 2,000 visible elements (48 x 48 on average, a third of them labels): layout pass,
// a pointer move hit-tested through the event system, and the draw (null backend, target <= 1 ms;
// software backend at 1080 x 1920, the worst case).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"

namespace {

using namespace engine;

// Set by BuildScene and used by Frame, so a scene must be built before the first Frame call.
EventSystem* g_events = nullptr;

// 50 rows stretched across the canvas, 40 elements each: images (some buttons) and short labels.
void BuildScene(std::unique_ptr<Renderer> backend) {
    Time::UseSimulatedClock(1.f / 60.f);
    Engine::ResetForTests();
    Renderer::Install(std::move(backend));
    auto* canvasGo = GameObject::Create<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<GraphicRaycaster>();
    g_events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Four opaque 48 x 48 textures with four bytes per pixel; red is 0, 60, 120 or 180, so their
    // contents differ.
    for (int t = 0; t < 4; ++t) {
        std::vector<uint8_t> px(48 * 48 * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = static_cast<uint8_t>(60 * t);
            px[i + 1] = static_cast<uint8_t>(i % 199);
            px[i + 2] = 120;
            px[i + 3] = 255;
        }
        sprites.push_back(Sprite::Create("ui" + std::to_string(t), Texture::Create(48, 48, std::move(px))));
    }
    for (int r = 0; r < 50; ++r) {
        auto* row = GameObject::Create<RectTransform>("Row", canvasGo->transform());
        auto* rrt = RectTransform::Of(row->transform());
        // Anchored to the top edge and stretched sideways: a size delta of 0 in x means the full
        // canvas width. Row r hangs 38 * r below the top, so 50 rows cover 1900 units.
        rrt->SetAnchorMin({0, 1});
        rrt->SetAnchorMax({1, 1});
        rrt->SetPivot({0.5f, 1});
        rrt->SetSizeDelta({0, 38});
        rrt->SetAnchoredPosition({0, -38.f * r});
        for (int c = 0; c < 40; ++c) {
            int i = r * 40 + c;
            auto* go = GameObject::Create<RectTransform>("E", row->transform());
            auto* rt = RectTransform::Of(go->transform());
            rt->SetAnchorMin({0, 0.5f});
            rt->SetAnchorMax({0, 0.5f});
            float size = 32.f + static_cast<float>(i % 5) * 8.f;  // 32..64, 48 on average
            rt->SetSizeDelta({size, size});
            // The last element of a row sits at 14 + 26.5 * 39 = 1047.5. The pitch is smaller than
            // the smallest element (32), so neighbours overlap and a pointer position can have
            // several candidates.
            rt->SetAnchoredPosition({14 + 26.5f * c, 0});
            // Remainder 2 picks 666 of the 2,000 elements as labels; the other 1,334 are images.
            if (i % 3 == 2) {
                auto* t = go->AddComponent<Text>();
                t->SetText(std::to_string(i % 1000));
                t->SetFontSize(20);
                t->SetAlignment(TextAnchor::MiddleCenter);
                // Labels opt out of hit testing, which leaves the images as candidates.
                t->SetRaycastTarget(false);
            } else {
                auto* img = go->AddComponent<Image>();
                img->SetSprite(sprites[i % 4]);
                if (i % 7 == 0) go->AddComponent<Button>();
            }
        }
    }
    Renderer::RenderFrame();  // first layout and glyph uploads outside the timing
}

// Layout runs before the pointer event so the hit test sees the current rectangles; drawing comes
// last.
void Frame(int iteration) {
    RectTransform::MarkLayoutDirty();  // a full layout pass every frame
    UILayout::Run();
    PointerEvent e;
    e.phase = PointerPhase::Move;
    // Alternates between two points, so the pointer really moves on each call.
    e.position = iteration % 2 ? Vector2{300, 900} : Vector2{700, 1200};
    g_events->ProcessPointerEvent(e);
    Renderer::RenderFrame();
}

void BM_UIFrame2000_Null(benchmark::State& state) {
    BuildScene(CreateNullRenderer(1080, 1920));
    int i = 0;
    for (auto _ : state) Frame(i++);
    // Read before the reset below, while the renderer that drew the frames is still installed.
    state.counters["quads"] = Renderer::Current().stats().quads;
    Engine::ResetForTests();
}
BENCHMARK(BM_UIFrame2000_Null)->Unit(benchmark::kMicrosecond);

// Same scene and frame loop as the null case, so the difference between the two results comes from
// the backend.
void BM_UIFrame2000_Software1080x1920(benchmark::State& state) {
    BuildScene(CreateOffscreenRenderer(1080, 1920));
    int i = 0;
    for (auto _ : state) Frame(i++);
    state.counters["quads"] = Renderer::Current().stats().quads;
    Engine::ResetForTests();
}
BENCHMARK(BM_UIFrame2000_Software1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
