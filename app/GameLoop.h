// The window's frame loop and the way out of it.
#pragma once

namespace app {

// Runs frames until a quit is asked for (the window's close button arrives from the input source as a
// quit; the window backend may ask too), then quits the engine: OnApplicationQuit on every live
// behaviour, then the quit hooks, which flush the save store's pending writes. `paceFrames` keeps
// frames at least 1/60 s apart (vsync may be ignored off-screen and under a virtual X server).
void RunUntilQuit(bool paceFrames);

}  // namespace app
