// One world frame of 2,000 48x48 sprites: software backend at 1080x1920 (worst case) and null backend.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace {

using namespace engine;

// 2,000 sprites over the whole portrait screen, 8 textures, mixed orders, some rotated or gray.
void BuildScene(std::unique_ptr<Renderer> backend) {
    Time::UseSimulatedClock(1.f / 60.f);
    // The reset comes before the backend is installed, and the backend before any texture is made,
    // so the whole scene belongs to the renderer under test.
    Engine::ResetForTests();
    Renderer::Install(std::move(backend));
    auto* camGo = GameObject::Create("Camera");
    auto* cam = camGo->AddComponent<Camera>();
    // The size is half the view's height: 1920 px over 19.2 units gives the 100.
    cam->SetOrthographicSize(9.6f);  // 100 px a unit
    camGo->transform()->SetPosition({0, 0, -10});
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int t = 0; t < 8; ++t) {
        std::vector<uint8_t> px(48 * 48 * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            // The cast wraps for the last texture: 40 * 7 = 280 becomes 24, still different from
            // the other seven reds.
            px[i] = static_cast<uint8_t>(40 * t);
            px[i + 1] = static_cast<uint8_t>(i % 251);
            px[i + 2] = 90;
            // i / 4 is the pixel's index and % 48 its column, so the four leftmost columns are
            // transparent.
            px[i + 3] = (i / 4) % 48 < 4 ? 0 : 255;  // a transparent edge: real blending
        }
        sprites.push_back(Sprite::Create("s" + std::to_string(t), Texture::Create(48, 48, std::move(px))));
    }
    for (int i = 0; i < 2000; ++i) {
        auto* go = GameObject::Create("Sprite");
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(sprites[i % 8]);
        // 8 textures against 13 orders share no factor, so sprites of one order have mixed
        // textures: order 0 holds i = 0, 13, 26 with textures 0, 5, 2.
        sr->SetSortingOrder(i % 13);
        sr->SetGrayscale(i % 10 == 0);
        // 40 columns by 50 rows, from (-5.2, -9.3) to (4.94, 8.83), inside the view of 10.8 by
        // 19.2 units.
        go->transform()->SetPosition({-5.2f + (i % 40) * 0.26f, -9.3f + (i / 40) * 0.37f, 0});
        if (i % 7 == 0) go->transform()->SetLocalEulerAngles({0, 0, 15.f * (i % 24)});
    }
    Renderer::RenderFrame();  // uploads happen once, outside the timing
}

void BM_Sprites2000_Software1080x1920(benchmark::State& state) {
    BuildScene(CreateOffscreenRenderer(1080, 1920));
    for (auto _ : state) Renderer::RenderFrame();
    // Read before the reset below, while the measured backend is still installed.
    state.counters["quads"] = Renderer::Current().stats().quads;
    Engine::ResetForTests();
}
BENCHMARK(BM_Sprites2000_Software1080x1920)->Unit(benchmark::kMillisecond);

// Same scene and size as the software run, so the gap between the two times comes from the
// backend.
void BM_Sprites2000_Null(benchmark::State& state) {
    BuildScene(CreateNullRenderer(1080, 1920));
    for (auto _ : state) Renderer::RenderFrame();
    state.counters["quads"] = Renderer::Current().stats().quads;
    Engine::ResetForTests();
}
BENCHMARK(BM_Sprites2000_Null)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
