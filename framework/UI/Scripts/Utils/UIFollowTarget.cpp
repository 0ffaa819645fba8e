// UIFollowTarget: keeps a UI element over a world object.
#include "framework/UI/Scripts/Utils/UIFollowTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Orvik {

using engine::Vector3;

// Places the element from a target position plus an offset, in the way the canvas render mode
// calls for. Each Update runs Follow, which compares the target and camera with the values saved
// at the last placement and returns early when they match. Setting a target follows at once, and
// disabling clears the saved target, so the next Follow places the element again.
engine::RenderMode UIFollowTarget::CanvasRenderMode() const {
    return canvas ? canvas->renderMode() : engine::RenderMode::WorldSpace;
}

void UIFollowTarget::SetFollowTarget(engine::Transform* newTarget) {
    target = newTarget;
    Follow();
}

// Scales screen pixels to canvas units, then shifts the origin to the centre. On a 1600 x 1200
// screen with an 800 x 600 canvas, screen point (1200, 300) becomes (200, -150). Missing inputs or
// an empty screen give zero.
Vector3 UIFollowTarget::GetScreenPosition(engine::Transform*, Vector3 targetPos, const engine::Canvas* canvas,
                                          const engine::Camera* cam) {
    if (!canvas || !cam || !canvas->rectTransform()) return {};
    engine::Vector2 size = canvas->rectTransform()->rect().size();
    Vector3 s = cam->WorldToScreenPoint(targetPos);
    float sw = static_cast<float>(engine::Platform::ScreenWidth());
    float sh = static_cast<float>(engine::Platform::ScreenHeight());
    if (sw <= 0 || sh <= 0) return {};
    return {size.x * s.x / sw - size.x / 2, size.y * s.y / sh - size.y / 2, 0};
}

void UIFollowTarget::Start() {
    if (!canvas && gameObject()) canvas = gameObject()->GetComponentInParent<engine::Canvas>();
}

void UIFollowTarget::Follow() {
    engine::Transform* t = target.Get();
    engine::Camera* cam = _cam.Get();
    engine::Canvas* cv = canvas.Get();
    if (!t || !cv || !cam) return;
    Vector3 tp = t->position(), cp = cam->transform()->position();
    float size = cam->orthographicSize();
    // Squared distances under 1e-10 mean moves shorter than 0.00001 units. The saved values change
    // only on a placement, so slow drift adds up until it passes this limit.
    if (oldTarget.Get() == t && (tp - oldTargetPos).sqrMagnitude() < 1e-10f && size == oldCameraSize &&
        (cp - oldCameraPos).sqrMagnitude() < 1e-10f)
        return;
    oldTarget = t;
    oldTargetPos = tp;
    oldCameraSize = size;
    oldCameraPos = cp;
    Vector3 p = tp + offset;
    switch (cv->renderMode()) {
        case engine::RenderMode::ScreenSpaceOverlay:
            transform()->SetPosition(cam->WorldToScreenPoint(p));
            break;
        case engine::RenderMode::ScreenSpaceCamera:
            // GetScreenPosition returns a centre-based canvas point, so it is written as a local
            // position; the other modes write a world position.
            transform()->SetLocalPosition(GetScreenPosition(transform(), p, cv, cam));
            break;
        default:
            transform()->SetPosition(p);
            break;
    }
}

}  // namespace Orvik
