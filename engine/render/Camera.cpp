// Camera: the enabled-camera registry and the orthographic mappings.
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// Holds plain pointers without owning them, so each camera must take itself out before it dies.
std::vector<Camera*>& Enabled() {
    // Never destroyed: components may outlive static destruction order.
    static auto* list = new std::vector<Camera*>;
    return *list;
}
uint64_t g_serial = 0;
}  // namespace

void Camera::OnEnable() {
    // A fresh serial on each enable puts a re-enabled camera after others of equal depth.
    enableSerial_ = ++g_serial;
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    auto& l = Enabled();
    // Does nothing when the camera is absent, which lets the destructor repeat the call after an
    // ordinary disable.
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

Camera::~Camera() {
    OnDisable();
}

Rect Camera::pixelRect() const {
    Renderer& r = Renderer::Current();
    float w = static_cast<float>(r.OutputWidth()), h = static_cast<float>(r.OutputHeight());
    // The viewport is in fractions of the output: y 0.5 and height 0.5 on 1920 rows give y 960,
    // height 960.
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::aspect() const {
    Rect pr = pixelRect();
    return pr.height > 0 ? pr.width / pr.height : 1.f;
}

float Camera::unitsPerPixel() const {
    float scale = pixelMap().scale;
    return scale > 0 ? 1.f / scale : 0.f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 c = transform()->position();
    // orthographicSize_ is half the visible height. With size 5 and aspect 0.5, halfW is 2.5, so a
    // point 2.5 units right of the camera maps to viewport x 1.
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    return {0.5f + (world.x - c.x) / (2 * halfW), 0.5f + (world.y - c.y) / (2 * halfH), world.z - c.z};
}

// Exact inverse of WorldToViewportPoint; z is an offset from the camera in both.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 c = transform()->position();
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    return {c.x + (v.x - 0.5f) * 2 * halfW, c.y + (v.y - 0.5f) * 2 * halfH, c.z + v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect pr = pixelRect();
    Vector3 v = WorldToViewportPoint(world);
    return {pr.x + v.x * pr.width, pr.y + v.y * pr.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect pr = pixelRect();
    // An empty rect would divide by zero, so that axis falls back to the viewport centre.
    float vx = pr.width > 0 ? (screen.x - pr.x) / pr.width : 0.5f;
    float vy = pr.height > 0 ? (screen.y - pr.y) / pr.height : 0.5f;
    return ViewportToWorldPoint({vx, vy, screen.z});
}

Camera::PixelMap Camera::ComputePixelMap() const {
    Rect pr = pixelRect();
    Vector3 c = transform()->position();
    float h = static_cast<float>(Renderer::Current().OutputHeight());
    PixelMap m;
    m.scale = pr.height / (2 * orthographicSize_);
    m.ox = pr.x + pr.width / 2 - c.x * m.scale;
    // Subtracting from h turns a bottom-up rect into a top-down row. Full viewport, 1920 rows,
    // size 5 and camera y 1 give scale 192 and oy 960 + 192 = 1152.
    m.oy = h - pr.y - pr.height / 2 + c.y * m.scale;
    return m;
}

Camera::PixelMap Camera::pixelMap() const {
    // A stored frameMap_ wins over the live transform, so WorldToPixel and unitsPerPixel stay on
    // it even if the camera moves, while the viewport and screen conversions read the current
    // position.
    return frameMap_ ? *frameMap_ : ComputePixelMap();
}

Vector2 Camera::WorldToPixel(Vector3 world) const {
    return pixelMap().Apply(world);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Lowest depth first, ties in enabling order; main() relies on this order.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        return a->enableSerial_ < b->enableSerial_;
    });
    return out;
}

// The first camera tagged "MainCamera" wins, otherwise the first in the sorted list; null when no
// camera is active.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : allCameras()) {
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace engine
