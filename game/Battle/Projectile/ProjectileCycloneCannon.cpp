// ProjectileCycloneCannon: the way to the aim point, then the spiral around it.
#include "game/Battle/Projectile/ProjectileCycloneCannon.h"

#include <cmath>

#include "game/Battle/Projectile/Projectile.h"

namespace Vantor {

void ProjectileCycloneCannon::Init() {
    _angle = 0;
    _state = State::MoveToTarget;
    const Projectile* projectile = _projectile.Get();
    _targetPos = projectile != nullptr ? projectile->TargetPos() : Body()->position();
}

bool ProjectileCycloneCannon::Move() {
    engine::Transform* body = Body();
    const float dt = FrameTime();
    if (_state == State::MoveToTarget) {
        const engine::Vector3 next = engine::Vector3::MoveTowards(body->position(), _targetPos, _speed * dt);
        body->SetPosition(next);
        if (engine::Vector3::Distance(next, _targetPos) < 0.01f) _state = State::MoveSpiral;
        return false;
    }
    _angle += _speed * dt;
    const float r = _growthRate * _angle;
    const float c = std::cos(_angle);
    const float s = std::sin(_angle);
    // An ellipse half as tall as wide, turned by 45 degrees.
    body->SetPosition(_targetPos + engine::Vector3{r * (c - s), 0.5f * r * (c + s), 0});
    return false;
}

}  // namespace Vantor
