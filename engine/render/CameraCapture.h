// CameraCapture: one camera's view drawn into a picture of its own size, apart from the frame's output.
#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class Camera;

class CameraCapture {
  public:
    // The camera's world renderers (sorted as a frame draws them) over its background, drawn through a
    // width x height render target of the current backend and read back as a texture of pixels (the
    // full target is the camera's view). Null with an error line for a bad size or a backend that keeps
    // no pixels (the null backend).
    static std::shared_ptr<Texture> Render(const Camera& camera, int width, int height);
};

}  // namespace engine
