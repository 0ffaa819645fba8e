// ProjectileCycloneCannon: straight to the aim point, then a widening spiral around it; it never arrives.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/Battle/Projectile/ProjectileMove.h"

namespace Vantor {

class ProjectileCycloneCannon : public ProjectileMove {
  public:
    enum class State : int32_t { MoveToTarget = 0, MoveSpiral = 1 };

    // Template-set.
    float _speed = 2;          // world units per second to the aim point, then radians per second
    float _growthRate = 0.5f;  // spiral radius per radian

    void Init() override;
    bool Move() override;

    State GetState() const { return _state; }
    float Angle() const { return _angle; }
    engine::Vector3 TargetPos() const { return _targetPos; }

  private:
    float _angle = 0;
    State _state = State::MoveToTarget;
    engine::Vector3 _targetPos{};
};

}  // namespace Vantor
