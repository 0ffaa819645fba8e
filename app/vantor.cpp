// The game in a window: starts in scene_main (the UI gallery with --demo).
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/Scenes/SceneMainBuilder.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::AppOptions options = app::ParseOptions(args);
    if (options.help) {
        std::printf("vantor: the game in a window\n%s", app::UsageText());
        return 0;
    }
    if (!app::ApplyOptions(options)) return 2;
    engine::WindowOptions window;
    window.fullscreen = options.fullscreen;
    auto renderer = engine::CreateWindowRenderer(window);
    if (!renderer) {
        std::fprintf(stderr, "vantor: no window could be opened (vantor-sim runs without one)\n");
        return 1;
    }
    engine::Renderer* r = renderer.get();
    engine::Renderer::Install(std::move(renderer));
    engine::Input::SetSource(std::make_unique<engine::SdlInputSource>());
    app::RegisterDemoScene();
    Vantor::RegisterGameScenes();
    engine::Time::UseRealClock();
    // Only scene_main loads the tables and the player data: the game starts there.
    const std::string scene = !options.scene.empty() ? options.scene : options.demo ? "demo" : "scene_main";
    if (!engine::SceneManager::LoadSceneNow(scene)) {
        engine::Engine::Quit();
        engine::Renderer::Install(nullptr);
        SDL_Quit();
        return 1;
    }
    while (!engine::Input::QuitRequested() && !r->QuitRequested()) {
        Uint64 begin = SDL_GetTicks64();
        engine::Engine::RunFrame();
        // Vsync may be ignored (off-screen, Xvfb): pace frames by the clock.
        Uint64 spent = SDL_GetTicks64() - begin;
        if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
    }
    engine::Engine::Quit();
    engine::Input::SetSource(nullptr);
    engine::Renderer::Install(nullptr);
    SDL_Quit();
    return 0;
}
