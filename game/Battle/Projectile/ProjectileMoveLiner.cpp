// ProjectileMoveLiner: a capped step toward the aim point each tick.
#include "game/Battle/Projectile/ProjectileMoveLiner.h"

#include "game/Battle/Projectile/Projectile.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Flies straight to an aim point read once at launch, so a later change of the projectile's target
// does not bend the path. MoveTowards caps each step at the remaining distance.
void ProjectileMoveLiner::Init() {
    const Projectile* projectile = _projectile.Get();
    engine::Transform* body = Body();
    _targetPos = projectile != nullptr ? projectile->TargetPos() : body->position();
    body->SetEulerAngles(VantorUtils::RotateTowardsTarget(body->position(), _targetPos));
}

bool ProjectileMoveLiner::Move() {
    engine::Transform* body = Body();
    const engine::Vector3 next =
        engine::Vector3::MoveTowards(body->position(), _targetPos, _speed * FrameTime());
    body->SetPosition(next);
    // Measured from the new position, so arrival is reported in the same tick that reaches the
    // point.
    return engine::Vector3::Distance(next, _targetPos) < 0.01f;
}

}  // namespace Vantor
