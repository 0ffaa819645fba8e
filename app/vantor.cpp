// The game in a window: starts in scene_main (the UI gallery with --demo).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Bot.h"
#include "app/DemoScene.h"
#include "app/GameLoop.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/Scenes/SceneMainBuilder.h"

namespace {

constexpr const char* kHeadlessHint = "For headless runs use vantor-sim (vantor-sim --help).";

bool Set(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

// SDL falls back to an invisible off-screen driver by itself when there is no display: the game would
// run unseen. A driver named in SDL_VIDEODRIVER is the user's choice and is kept.
bool OffscreenByItself() {
    if (Set("SDL_VIDEODRIVER")) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

void Shutdown() {
    engine::Engine::Quit();
    engine::Input::SetSource(nullptr);
    engine::Renderer::Install(nullptr);
    SDL_Quit();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::AppOptions options = app::ParseOptions(args, app::Program::Game);
    if (options.help) {
        std::printf("vantor: the game in a window\n\n%s", app::UsageText(app::Program::Game).c_str());
        return 0;
    }
    if (!app::ApplyOptions(options, app::Program::Game)) return 2;
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) {
        std::fprintf(
            stderr,
            "vantor: no display to open the game's window on (DISPLAY and WAYLAND_DISPLAY are unset). %s\n",
            kHeadlessHint);
        return 1;
    }
    app::RegisterDemoScene();
    Vantor::RegisterGameScenes();
    // Only scene_main loads the tables and the player data: the game starts there.
    const std::string scene = !options.scene.empty() ? options.scene : options.demo ? "demo" : "scene_main";
    if (!app::CheckSceneName(scene, app::Program::Game)) return 2;
    engine::WindowOptions window;
    window.fullscreen = options.fullscreen;
    auto renderer = engine::CreateWindowRenderer(window);
    if (!renderer) {
        std::fprintf(stderr, "vantor: the game's window could not be opened. %s\n", kHeadlessHint);
        SDL_Quit();
        return 1;
    }
    if (OffscreenByItself()) {
        std::fprintf(stderr,
                     "vantor: no display to open the game's window on (SDL found only its %s driver). %s\n",
                     SDL_GetCurrentVideoDriver(), kHeadlessHint);
        renderer.reset();
        SDL_Quit();
        return 1;
    }
    engine::Renderer::Install(std::move(renderer));
    engine::Input::SetSource(std::make_unique<engine::SdlInputSource>());
    engine::Time::UseRealClock();
    // The sound device opens before the scene sets the log filter, so "sound is off" is seen.
    engine::Audio::Init();
    // The bot loads the menu itself, after writing the store it plays with.
    if (options.bot) {
        app::BotOptions bot;
        bot.chapter = options.botChapter;
        bot.answers = options.botAnswers;
        bot.geared = options.botGeared;
        bot.battles = options.botBattles;
        bot.window = true;
        const int code = app::RunBot(bot, stdout);
        engine::Engine::Quit();
        Shutdown();
        return code;
    }
    if (!engine::SceneManager::LoadSceneNow(scene)) {
        Shutdown();
        return 1;
    }
    app::RunUntilQuit(true);
    Shutdown();
    return 0;
}
