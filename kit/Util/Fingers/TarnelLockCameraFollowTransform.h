// TarnelLockCameraFollowTransform: keeps a pan-zoom camera on a moving target, inside its move area.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "kit/Util/Fingers/ZunPanZoom.h"

namespace Tarnel {

// Enabled exactly while a target is set (through SetTarget); each frame the camera jumps to the
// target's position plus Offset.
class TarnelLockCameraFollowTransform : public engine::Behaviour {
  public:
    TarnelLockCameraFollowTransform() = default;
    TarnelLockCameraFollowTransform(const TarnelLockCameraFollowTransform&) = default;

    engine::Ref<ZunPanZoom> _zunPanZoom;
    engine::Ref<engine::Transform> _target;
    engine::Vector3 Offset;

    ZunPanZoom* PanZoom() const { return _zunPanZoom.Get(); }
    void SetPanZoom(ZunPanZoom* panZoom) { _zunPanZoom = panZoom; }
    engine::Transform* Target() const { return _target.Get(); }
    void SetTarget(engine::Transform* value);

    void Update() override;
};

}  // namespace Tarnel
