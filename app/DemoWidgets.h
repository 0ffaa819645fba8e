// The pixels the "demo_widgets" gallery page fixes, for its screenshot test.
#pragma once

#include <vector>

#include "app/DemoScene.h"

namespace app {

std::vector<DemoProbe> DemoWidgetsProbes();

}  // namespace app
