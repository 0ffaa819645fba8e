// ProjectileMoveLiner: straight to the aim point, facing it; it arrives there.
#pragma once

#include "engine/core/Math.h"
#include "game/Battle/Projectile/ProjectileMove.h"

namespace Vantor {

class ProjectileMoveLiner : public ProjectileMove {
  public:
    // Template-set.
    float _speed = 1;  // world units per second

    void Init() override;
    bool Move() override;

    engine::Vector3 TargetPos() const { return _targetPos; }

  private:
    engine::Vector3 _targetPos{};
};

}  // namespace Vantor
