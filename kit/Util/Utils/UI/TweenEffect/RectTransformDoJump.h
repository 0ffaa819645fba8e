// RectTransformDoJump: an awaitable arc jump of a UI rectangle between two points.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace Tarnel {

// Jumps run in scaled game time. Two overlapping calls drive the same rectangle.
class RectTransformDoJump : public engine::Behaviour {
  public:
    RectTransformDoJump() = default;
    RectTransformDoJump(const RectTransformDoJump&) = default;

    engine::Ref<engine::Camera> _cam;            // the camera the rectangle is seen through
    engine::Ref<engine::RectTransform> _rTrans;  // the rectangle that jumps

    engine::Camera* Cam() const { return _cam.Get(); }
    void Cam(engine::Camera* cam) { _cam = cam; }
    engine::RectTransform* RectTransform() const { return _rTrans.Get(); }

    // Activates the object, puts the rectangle at `from` (world x, y) and jumps it to `to` after
    // `delay`; completes (duration + delay) x 1000 whole milliseconds later, deactivating the object
    // first when inactiveWhenComplete. The wait is not cancelled by anything.
    engine::Task<void> PlayAsync(engine::Vector2 from, engine::Vector2 to, float duration, float delay,
                                 int jumpPower, int jumpNumber, engine::Ease ease, bool inactiveWhenComplete);
    // The same between two transforms: each is seen through its camera (none: _cam) and taken to the
    // point of the rectangle's plane under that screen point, seen through _cam. A missing transform
    // logs an error and jumps nothing.
    engine::Task<void> PlayAsync(engine::Transform* from, engine::Transform* to, engine::Camera* fromCam,
                                 engine::Camera* toCam, float duration, float delay, int jumpPower,
                                 int jumpNumber, engine::Ease ease, bool inactiveWhenComplete);
};

}  // namespace Tarnel
