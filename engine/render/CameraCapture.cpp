// Camera capture through a render target.
#include "engine/render/CameraCapture.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererComponent.h"

namespace engine {

// Draws the world renderers one camera sees into a fresh render target of the current backend,
// then reads the pixels back into a new texture. The camera's frame map is swapped for one fitted
// to the target while they draw and is put back afterwards.
std::shared_ptr<Texture> CameraCapture::Render(const Camera& camera, int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Debug::LogError("Camera capture of " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels refused: sizes are 1 to 8192");
        return nullptr;
    }
    auto target = Texture::CreateRenderTarget(width, height);
    if (!target) return nullptr;
    Renderer& r = Renderer::Current();
    r.BeginRenderTarget(target, camera.backgroundColor());
    Vector3 c = camera.transform()->position();
    Camera::PixelMap map;
    map.scale = static_cast<float>(height) / (2 * camera.orthographicSize());
    // Puts the camera's position at the target's centre. With size 5, height 1000 and the camera
    // at y 2, scale is 100 and oy is 700, so world y 2 lands on pixel row 500.
    map.ox = width / 2.f - c.x * map.scale;
    map.oy = height / 2.f + c.y * map.scale;
    const auto saved = camera.frameMap_;
    camera.frameMap_ = map;
    for (const RendererComponent* rc : RendererComponent::SortedFor(camera)) {
        try {
            rc->Draw(r, camera);
        } catch (...) {
            Engine::LogUnhandled(std::current_exception());
        }
    }
    camera.frameMap_ = saved;
    // Read while the target is still bound, since ReadPixels returns what is bound now.
    std::vector<uint8_t> pixels = r.ReadPixels();
    r.EndRenderTarget();
    if (pixels.size() != static_cast<size_t>(width) * height * 4) {
        Debug::LogError(std::string("Camera capture: the ") + r.Name() + " renderer keeps no pixels");
        return nullptr;
    }
    return Texture::Create(width, height, std::move(pixels));
}

}  // namespace engine
