// UIFollowTarget: keeps a UI element over a world object, placing it again only when something moved.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Orvik {

class UIFollowTarget : public engine::Behaviour {
  public:
    UIFollowTarget() = default;
    UIFollowTarget(const UIFollowTarget&) = default;

    engine::Ref<engine::Camera> _cam;       // world camera; without it nothing moves
    engine::Ref<engine::Transform> target;  // none: idle
    engine::Ref<engine::Canvas> canvas;     // found among the ancestors before the first frame
    engine::Vector3 offset{};
    engine::Vector3 oldTargetPos{-10000, 0, 0};
    float oldCameraSize = 0;
    engine::Vector3 oldCameraPos{};
    engine::Ref<engine::Transform> oldTarget;

    // World space when there is no canvas.
    engine::RenderMode CanvasRenderMode() const;
    void SetFollowTarget(engine::Transform* newTarget);
    void ForgetTarget() { target = nullptr; }
    // Target's screen point mapped into the canvas rectangle (centre origin).
    static engine::Vector3 GetScreenPosition(engine::Transform* transform, engine::Vector3 targetPos,
                                             const engine::Canvas* canvas, const engine::Camera* cam);

    void Start() override;
    void Update() override { Follow(); }
    void OnDisable() override { oldTarget = nullptr; }

  private:
    void Follow();
};

}  // namespace Orvik
