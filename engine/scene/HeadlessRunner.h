// Runs a registered scene on the simulated clock for a number of frames or until a predicate holds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

struct HeadlessRunOptions {
    std::string scene;             // registered scene name; empty keeps the active scene
    int maxFrames = 600;           // upper bound on frames run
    float frameStep = 1.f / 60.f;  // simulated seconds per frame
    std::function<bool()> until;   // tested before each frame; the run stops once it holds
};

struct HeadlessRunResult {
    bool sceneLoaded = false;
    bool conditionMet = false;  // `until` held (false when none was given)
    int frames = 0;
    double simulatedSeconds = 0;
    std::vector<LogLine> log;   // every line written during the run, filtered or not
};

class HeadlessRunner {
public:
    static HeadlessRunResult Run(const HeadlessRunOptions& options);
};

}  // namespace engine
