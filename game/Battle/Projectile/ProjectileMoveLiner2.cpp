// ProjectileMoveLiner2: a constant step along the aim direction.
#include "game/Battle/Projectile/ProjectileMoveLiner2.h"

#include "game/Battle/Projectile/Projectile.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Flies along a direction fixed at launch and runs on past the aim point. The direction comes from
// the projectile's stored start and aim, not from where the body stands.
void ProjectileMoveLiner2::Init() {
    const Projectile* projectile = _projectile.Get();
    engine::Transform* body = Body();
    const engine::Vector3 start = projectile != nullptr ? projectile->StartPos() : body->position();
    const engine::Vector3 aim = projectile != nullptr ? projectile->TargetPos() : start;
    _direction = (aim - start).normalized();
    body->SetEulerAngles(VantorUtils::RotateTowardsTarget(start, aim));
}

bool ProjectileMoveLiner2::Move() {
    engine::Transform* body = Body();
    // The direction is normalised, so a speed of 4 over 0.5 seconds moves 2 units at any aim
    // distance.
    body->SetPosition(body->position() + _direction * (_speed * FrameTime()));
    return false;
}

}  // namespace Vantor
