// ProjectileMoveLiner2: straight on along the aim direction, facing it; it never arrives (the life time or
// the contacts end it).
#pragma once

#include "engine/core/Math.h"
#include "game/Battle/Projectile/ProjectileMove.h"

namespace Vantor {

class ProjectileMoveLiner2 : public ProjectileMove {
  public:
    // Template-set.
    float _speed = 1;  // world units per second

    void Init() override;
    bool Move() override;

    engine::Vector3 Direction() const { return _direction; }

  private:
    engine::Vector3 _direction{};
};

}  // namespace Vantor
