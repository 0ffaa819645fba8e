// ScreenshotHandler: captures one frame of a camera into a texture, optionally saved as a PNG file.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace Tarnel {

// Idle or armed: TakeScreenshot arms it, and the next drawn frame captures the camera's view at the
// asked size (before the UI draws), writes it when _fileSave is set and hands it to Callback. A
// backend that keeps no pixels (the null one) captures nothing: an error line, no callback.
class ScreenshotHandler : public engine::Behaviour {
  public:
    engine::Ref<engine::Camera> _cam;
    // A file name inside the data folder; one with a path separator or ".." is refused with an error
    // line (the texture still goes to the callback). Empty: no file.
    std::string _fileSave;
    std::function<void(std::shared_ptr<engine::Texture>)> Callback;
    bool _takeScreenshotOnNextFrame = false;

    void TakeScreenshot(int width, int height);

    void OnDestroy() override;

  private:
    void Capture();
    int _width = 0, _height = 0;
    int _pass = 0;
};

}  // namespace Tarnel
