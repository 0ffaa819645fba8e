// Headless runs: a scene on the simulated clock with no window or sound device.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/scene/HeadlessRunner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::AppOptions options = app::ParseOptions(args);
    if (options.help) {
        std::printf("vantor-sim: headless runs\n%s", app::UsageText());
        return 0;
    }
    if (!app::ApplyOptions(options)) return 2;
    app::RegisterDemoScene();
    std::string scene = options.scene.empty() ? "demo" : options.scene;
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
