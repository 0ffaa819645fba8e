// Headless runs: a scene on the simulated clock with no window or sound device.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/scene/HeadlessRunner.h"
#include "game/Config/ConfigManager.h"
#include "game/DataCheck/DataCheck.h"
#include "game/Scenes/SceneMainBuilder.h"

namespace {

// Builds `scene` off-screen at the portrait reference size, runs `seconds` of simulated time and writes
// the last frame.
int Screenshot(const app::AppOptions& options) {
    auto renderer = engine::CreateOffscreenRenderer(1080, 1920);
    if (!renderer) return 1;
    engine::Renderer* r = renderer.get();
    engine::Renderer::Install(std::move(renderer));
    engine::HeadlessRunOptions run;
    run.scene = options.screenshotScene;
    // At least one frame, so there is a frame to write.
    run.maxFrames = std::max(1, static_cast<int>(std::ceil(options.seconds / run.frameStep - 1e-6)));
    engine::HeadlessRunResult result = engine::HeadlessRunner::Run(run);
    if (!result.sceneLoaded) {
        engine::Engine::Quit();
        return 1;
    }
    bool ok = r->Screenshot(options.screenshotPath);
    engine::Engine::Quit();
    if (!ok) return 1;
    std::printf("screenshot %s: %s after %d frames, %.2f simulated seconds\n",
                options.screenshotScene.c_str(), options.screenshotPath.c_str(), result.frames,
                result.simulatedSeconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::AppOptions options = app::ParseOptions(args);
    if (options.help) {
        std::printf("vantor-sim: headless runs\n%s", app::UsageText());
        return 0;
    }
    if (!app::ApplyOptions(options)) return 2;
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
    if (!options.screenshotScene.empty()) return Screenshot(options);
    std::string scene = !options.scene.empty() ? options.scene : options.demo ? "demo" : "scene_main";
    engine::HeadlessRunOptions run;
    run.scene = scene;
    run.maxFrames = options.frames;
    engine::HeadlessRunResult result = engine::HeadlessRunner::Run(run);
    engine::Engine::Quit();
    if (!result.sceneLoaded) return 1;
    int errors = 0;
    for (auto& line : result.log) errors += line.level >= engine::LogLevel::Error;
    std::printf("scene %s: %d frames, %.2f simulated seconds, %d error lines\n", scene.c_str(), result.frames,
                result.simulatedSeconds, errors);
    return errors ? 1 : 0;
}
