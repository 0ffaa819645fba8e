// The engine demo scene "demo": a few objects moving under the frame loop, until the game's scenes exist.
#pragma once

namespace app {

void RegisterDemoScene();

}  // namespace app
