// The SDL input source: mouse, touch fingers, Escape/back, wheel, window resize and quit.
#pragma once

#include <cstdint>
#include <map>

#include "engine/input/Input.h"

namespace engine {

// Pumps SDL_PollEvent; it is the only place that reads SDL's event queue, so every other module
// receives input through Input. Positions become screen pixels with y up: window coordinates are
// scaled to the renderer's output size (high-density displays) and flipped. Touch events that SDL
// synthesises from the mouse, and mouse events it synthesises from touches, are dropped so each
// contact is one pointer. A window resize sets Platform::SetScreenSize; a quit sets
// Input::QuitRequested; F11 toggles the window backend's fullscreen. While a source exists the
// window backend leaves SDL's event queue to it (Renderer::SetInputModuleActive). Needs SDL's video
// subsystem initialised (the window backend does it).
class SdlInputSource : public InputSource {
  public:
    SdlInputSource();
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void Pump(InputQueue& queue) override;

  private:
    int FingerPointer(int64_t fingerId, bool create);
    std::map<int64_t, int> fingers_;  // SDL finger id -> pointer id
};

}  // namespace engine
