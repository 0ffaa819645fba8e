// TarnelLockCameraFollowTransform: the per-frame jump to the target.
#include "kit/Util/Fingers/TarnelLockCameraFollowTransform.h"

namespace Tarnel {

void TarnelLockCameraFollowTransform::SetTarget(engine::Transform* value) {
    _target = value;
    SetEnabled(value != nullptr);
}

void TarnelLockCameraFollowTransform::Update() {
    auto* target = _target.Get();
    auto* panZoom = _zunPanZoom.Get();
    if (!target || !panZoom) return;
    const engine::Vector3 p = target->position();
    // A jump ignores the 0.5 duration, and an offset of 0 turns off FlyTo's distance test, so even
    // the smallest target movement is followed.
    panZoom->FlyTo({p.x + Offset.x, p.y + Offset.y, p.z + Offset.z}, false, 0.5f, 0);
}

}  // namespace Tarnel
