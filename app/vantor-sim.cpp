// Headless runs: a scene on the simulated clock with no window or sound device.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Bot.h"
#include "app/DemoScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/scene/SceneTransition.h"
#include "game/Config/ConfigManager.h"
#include "game/DataCheck/DataCheck.h"
#include "game/Scenes/SceneMainBuilder.h"

namespace {

int ErrorLines(const engine::HeadlessRunResult& result) {
    int errors = 0;
    for (const auto& line : result.log) errors += line.level >= engine::LogLevel::Error;
    return errors;
}

// Builds `scene` off-screen at the portrait reference size, runs `seconds` of simulated time (by
// default at least kScreenshotSeconds and until no scene transition runs) and writes the last frame.
// Non-zero when the run wrote an error line, as a plain run.
int Screenshot(const app::AppOptions& options) {
    auto renderer = engine::CreateOffscreenRenderer(1080, 1920);
    if (!renderer) return 1;
    engine::Renderer* r = renderer.get();
    engine::Renderer::Install(std::move(renderer));
    engine::HeadlessRunOptions run;
    run.scene = options.screenshotScene;
    const double seconds = options.seconds.value_or(app::kScreenshotSeconds);
    // At least one frame, so there is a frame to write.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / run.frameStep - 1e-6)));
    run.maxFrames = frames;
    int ran = 0;  // frames run, counted by the stop test below
    if (!options.seconds) {
        // A scene that opens with a transition (a first launch goes on to the next scene) is shown
        // once the circle has opened; a minute of simulated time at most.
        run.maxFrames = frames + static_cast<int>(60 / run.frameStep);
        run.until = [&ran, frames] { return ran++ >= frames && !engine::SceneTransition::IsRunning(); };
    }
    engine::HeadlessRunResult result = engine::HeadlessRunner::Run(run);
    if (!result.sceneLoaded) {
        engine::Engine::Quit();
        return 1;
    }
    bool ok = r->Screenshot(options.screenshotPath);
    engine::Engine::Quit();
    if (!ok) return 1;
    const int errors = ErrorLines(result);
    std::printf("screenshot %s: %s after %d frames, %.2f simulated seconds, %d error lines\n",
                options.screenshotScene.c_str(), options.screenshotPath.c_str(), result.frames,
                result.simulatedSeconds, errors);
    return errors ? 1 : 0;
}

// The bot's run; with --shots an off-screen renderer at the portrait size draws each day's shot.
int Bot(const app::AppOptions& options) {
    app::BotOptions bot;
    bot.chapter = options.botChapter;
    bot.answers = options.botAnswers;
    bot.shotsDir = options.botShots;
    bot.geared = options.botGeared;
    bot.battles = options.botBattles;
    if (!bot.shotsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(bot.shotsDir, ec);
        auto renderer = engine::CreateOffscreenRenderer(1080, 1920);
        if (!renderer) return 1;
        engine::Renderer::Install(std::move(renderer));
    }
    const int code = app::RunBot(bot, stdout);
    engine::Engine::Quit();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::AppOptions options = app::ParseOptions(args, app::Program::Sim);
    if (options.help) {
        app::RegisterDemoScene();
        Vantor::RegisterGameScenes();
        std::printf("vantor-sim: headless runs\n\n%s", app::UsageText(app::Program::Sim).c_str());
        return 0;
    }
    if (!app::ApplyOptions(options, app::Program::Sim)) return 2;
    // Headless: no sound device is opened; sources keep their play state and timing.
    engine::Audio::UseNullBackend();
    if (options.checkData) {
        // The tables read their texts from the assets folder; the instance only spares a warning.
        engine::GameObject::Create("ConfigManager")->AddComponent<Vantor::ConfigManager>();
        const Vantor::DataCheckReport report = Vantor::DataCheck::LoadAndRun();
        for (const std::string& line : report.Lines()) std::printf("%s\n", line.c_str());
        return report.Passed() ? 0 : 1;
    }
    app::RegisterDemoScene();
    Vantor::RegisterGameScenes();
    if (options.bot) return Bot(options);
    if (!options.screenshotScene.empty()) {
        if (!app::CheckSceneName(options.screenshotScene, app::Program::Sim)) return 2;
        return Screenshot(options);
    }
    std::string scene = !options.scene.empty() ? options.scene : options.demo ? "demo" : "scene_main";
    if (!app::CheckSceneName(scene, app::Program::Sim)) return 2;
    engine::HeadlessRunOptions run;
    run.scene = scene;
    run.maxFrames = options.frames;
    engine::HeadlessRunResult result = engine::HeadlessRunner::Run(run);
    engine::Engine::Quit();
    if (!result.sceneLoaded) return 1;
    const int errors = ErrorLines(result);
    std::printf("scene %s: %d frames, %.2f simulated seconds, %d error lines\n", scene.c_str(), result.frames,
                result.simulatedSeconds, errors);
    return errors ? 1 : 0;
}
