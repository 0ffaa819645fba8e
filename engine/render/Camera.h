// Orthographic Camera: world units to output pixels and back, viewport, background, depth.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Looks down +z from its transform's position (rotation ignored). Screen points are output pixels with the
// origin at the bottom left and y up (as pointer positions are reported); draw calls use top-left pixels
// (WorldToPixel).
class Camera : public Behaviour {
  public:
    Camera() = default;
    Camera(const Camera&) = default;

    // Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 1e-4f ? size : 1e-4f; }
    // Normalised viewport of the output: (0,0) bottom left, (1,1) top right.
    Rect rect() const { return viewport_; }
    void SetRect(Rect viewport) { viewport_ = viewport; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    // Cameras draw by depth, lower first.
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    // Layers drawn (bit per GameObject layer).
    uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }

    // The viewport in output pixels (bottom-left origin), from Renderer::Current()'s output size.
    Rect pixelRect() const;
    float aspect() const;
    // World units per output pixel.
    float unitsPerPixel() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the result is the camera's z plus the given z (distance in front of the camera).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // World point to draw-call pixels (top-left origin, y down).
    Vector2 WorldToPixel(Vector3 world) const;

    // The world-to-pixel map as numbers: pixel = (ox + x * scale, oy - y * scale). Computed once per camera
    // while a frame draws.
    struct PixelMap {
        float scale = 1, ox = 0, oy = 0;
        Vector2 Apply(Vector3 w) const { return {ox + w.x * scale, oy - w.y * scale}; }
    };
    PixelMap pixelMap() const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    // Enabled cameras in active objects, by depth (then enable order).
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

  private:
    friend class Renderer;
    friend class CameraCapture;
    PixelMap ComputePixelMap() const;
    mutable std::optional<PixelMap> frameMap_;  // set by Renderer::RenderFrame while it draws
    float orthographicSize_ = 5.f;
    Rect viewport_{0, 0, 1, 1};
    Color background_{0.19f, 0.30f, 0.47f, 1.f};
    float depth_ = -1.f;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    uint64_t enableSerial_ = 0;
};

}  // namespace engine
