// The window's frame loop.
#include "app/GameLoop.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace app {

void RunUntilQuit(bool paceFrames) {
    auto quit = [] { return engine::Input::QuitRequested() || engine::Renderer::Current().QuitRequested(); };
    while (!quit()) {
        const Uint64 begin = SDL_GetTicks64();
        engine::Engine::RunFrame();
        const Uint64 spent = SDL_GetTicks64() - begin;
        if (paceFrames && spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
    }
    engine::Engine::Quit();
}

}  // namespace app
