// The window's frame loop and the way out of it.
#pragma once

namespace app {

// Runs frames until a quit is asked for (the window's close button arrives from the input source as a
// quit; the window backend may ask too), then quits the engine: OnApplicationQuit on every live
// behaviour, then the quit hooks, which flush the save store's pending writes. Frames are paced to
// FramePeriodSeconds, read again every frame (the game may change its target frame rate).
void RunUntilQuit(bool paceFrames);

// Shortest time a window frame lasts: 1 / engine::Time::targetFrameRate() when a target is set (> 0);
// without one, 1/60 s when `paceFrames` (vsync may be ignored off-screen and under a virtual X server),
// else 0 (vsync alone paces). The headless runner never reads it: its frames follow the simulated clock.
double FramePeriodSeconds(int targetFrameRate, bool paceFrames);

}  // namespace app
