// The game in a window. Until the game's scenes exist it shows the engine demo scene.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {

// Draws every object of the active scene as a square at its world position (demo only).
void DrawScene(SDL_Renderer* renderer, int w, int h) {
    SDL_SetRenderDrawColor(renderer, 38, 40, 36, 255);
    SDL_RenderClear(renderer);
    std::function<void(engine::GameObject*, int)> draw = [&](engine::GameObject* go, int depth) {
        if (!go->activeInHierarchy()) return;
        engine::Vector3 p = go->transform()->position();
        engine::Vector3 s = go->transform()->lossyScale();
        float size = 40.f * s.x;
        SDL_FRect r{w / 2.f + p.x - size / 2, h / 2.f - p.y - size / 2, size, size};
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(150 + 8 * (depth * 7 % 12)), 120, 70, 255);
        SDL_RenderFillRectF(renderer, &r);
        SDL_SetRenderDrawColor(renderer, 20, 18, 16, 255);
        SDL_RenderDrawRectF(renderer, &r);
        int i = 0;
        for (auto& ch : go->children()) draw(ch.get(), depth + ++i);
    };
    for (auto& root : engine::SceneManager::GetActiveScene().roots()) draw(root.get(), 0);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::AppOptions options = app::ParseOptions(args);
    if (options.help) {
        std::printf("vantor: the game in a window\n%s", app::UsageText());
        return 0;
    }
    if (!app::ApplyOptions(options)) return 2;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Vantor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "SDL_CreateWindow failed: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    app::RegisterDemoScene();
    engine::Time::UseRealClock();
    engine::SceneManager::LoadSceneNow(options.scene.empty() ? "demo" : options.scene);
    bool running = true;
    while (running) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (ev.type == SDL_QUIT) running = false;
            if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_ESCAPE) running = false;
        }
        Uint64 begin = SDL_GetTicks64();
        engine::Engine::RunFrame();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if (renderer) DrawScene(renderer, w, h);
        // Vsync may be ignored (off-screen, Xvfb): pace frames by the clock.
        Uint64 spent = SDL_GetTicks64() - begin;
        if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
    }
    engine::Engine::Quit();
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
