// The window's frame loop.
#include "app/GameLoop.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace app {

double FramePeriodSeconds(int targetFrameRate, bool paceFrames) {
    if (targetFrameRate > 0) return 1.0 / targetFrameRate;
    return paceFrames ? 1.0 / 60.0 : 0.0;
}

void RunUntilQuit(bool paceFrames) {
    auto quit = [] { return engine::Input::QuitRequested() || engine::Renderer::Current().QuitRequested(); };
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    double deadline = static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond;
    while (!quit()) {
        engine::Engine::RunFrame();
        const double period = FramePeriodSeconds(engine::Time::targetFrameRate(), paceFrames);
        const double now = static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond;
        // Deadlines advance by whole periods so the rate holds on average; a frame that ran late
        // starts a new schedule instead of rushing the next ones.
        deadline += period;
        if (period <= 0 || deadline < now - period) deadline = now;
        if (deadline > now) SDL_Delay(static_cast<Uint32>((deadline - now) * 1000.0));
    }
    engine::Engine::Quit();
}

}  // namespace app
