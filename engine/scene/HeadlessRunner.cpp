// Headless runs: load, step frames, capture the log.
#include "engine/scene/HeadlessRunner.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

// Drives the engine's frame loop in place on a simulated clock while a hook copies log lines into
// the result; a scene that fails to load gives zero frames.
HeadlessRunResult HeadlessRunner::Run(const HeadlessRunOptions& options) {
    HeadlessRunResult result;
    int hook = Debug::AddHook([&](const LogLine& line) { result.log.push_back(line); });
    Time::UseSimulatedClock(options.frameStep);
    double start = Time::realtimeSinceStartupAsDouble();
    result.sceneLoaded = options.scene.empty() || SceneManager::LoadSceneNow(options.scene);
    if (result.sceneLoaded) {
        while (result.frames < options.maxFrames) {
            if (options.until && options.until()) break;
            Engine::RunFrame();
            ++result.frames;
        }
        // Asked again because the last permitted frame may have fulfilled it; after an early break
        // this is a second call, so `until` must still hold.
        result.conditionMet = options.until && options.until();
    }
    result.simulatedSeconds = Time::realtimeSinceStartupAsDouble() - start;
    Debug::RemoveHook(hook);
    return result;
}

}  // namespace engine
