// The gallery scene "demo": every UI control, rich text, a recycled list, a masked panel and tweens.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace app {

void RegisterDemoScene();

// Screen pixels (1080 × 1920 output, origin top-left) whose colour the gallery fixes: the screenshot
// test probes them.
struct DemoProbe {
    std::string what;
    int x = 0, y = 0;
    engine::Color32 color;
};
std::vector<DemoProbe> DemoProbes();

}  // namespace app
