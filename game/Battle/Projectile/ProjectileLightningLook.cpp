// ProjectileLightningLook: the bolt between the beam's ends.
#include "game/Battle/Projectile/ProjectileLightningLook.h"

#include "game/VantorUtils.h"

namespace Vantor {

// Lays a bolt between two transforms by setting its midpoint, rotation and length from their
// current positions, so it follows ends that move.
void ProjectileLightningLook::Refresh() {
    engine::Transform* start = _objStart.Get();
    engine::Transform* end = _objEnd.Get();
    engine::Transform* bolt = _bolt.Get();
    if (start == nullptr || end == nullptr || bolt == nullptr) return;
    const engine::Vector3 a = start->position();
    const engine::Vector3 b = end->position();
    bolt->SetPosition((a + b) * 0.5f);
    bolt->SetEulerAngles(VantorUtils::RotateTowardsTarget(a, b));
    engine::Vector3 scale = bolt->localScale();
    // Ends 3 units apart give an x scale of 3; thickness stays as set.
    scale.x = engine::Vector3::Distance(a, b);
    bolt->SetLocalScale(scale);
}

}  // namespace Vantor
