// ProjectileFireThrower: a flame that sweeps back and forth around the aim direction.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Battle/Projectile/ProjectileMove.h"

namespace Vantor {

class ProjectileFireThrower : public ProjectileMove {
  public:
    // Template-set.
    engine::Ref<engine::Transform> _transTarget;  // the flame's point the fire tower aims at
    float _rotateSpeed = 1;                       // degrees per second
    float _deltaZ = 15;                           // degrees each side of the aim direction

    void Init() override;
    bool Move() override;

    engine::Transform* TransTarget() const { return _transTarget.Get(); }

  private:
    float _targetRotZ = 0;
    float _minZ = 0;
    float _maxZ = 0;
    float _loopDir = 1;
};

}  // namespace Vantor
