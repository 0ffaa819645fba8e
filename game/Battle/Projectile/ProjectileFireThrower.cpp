// ProjectileFireThrower: the sweep between the two sides of the aim direction.
#include "game/Battle/Projectile/ProjectileFireThrower.h"

#include "game/Battle/Projectile/Projectile.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Swings the projectile back and forth around the direction it had at launch. Init turns the body
// to the aim point and derives both limits from that angle; Move then advances the angle and
// writes it back, and never reports arrival.
void ProjectileFireThrower::Init() {
    const Projectile* projectile = _projectile.Get();
    engine::Transform* body = Body();
    const engine::Vector3 aim = projectile != nullptr ? projectile->TargetPos() : body->position();
    body->SetEulerAngles(VantorUtils::RotateTowardsTarget(body->position(), aim));
    _targetRotZ = body->localEulerAngles().z;
    // An aim of 30 degrees with a delta of 15 sweeps from 15 to 45.
    _minZ = _targetRotZ - _deltaZ;
    _maxZ = _targetRotZ + _deltaZ;
    _loopDir = 1;
}

bool ProjectileFireThrower::Move() {
    _targetRotZ += _rotateSpeed * FrameTime() * _loopDir;
    // Clamping before the turn keeps a long frame from carrying the angle past a limit.
    if (_targetRotZ >= _maxZ) {
        _targetRotZ = _maxZ;
        _loopDir = -1;
    } else if (_targetRotZ < _minZ) {
        _targetRotZ = _minZ;
        _loopDir = 1;
    }
    engine::Transform* body = Body();
    engine::Vector3 euler = body->localEulerAngles();
    euler.z = _targetRotZ;
    body->SetLocalEulerAngles(euler);
    return false;
}

}  // namespace Vantor
