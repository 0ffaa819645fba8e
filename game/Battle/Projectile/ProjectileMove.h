// ProjectileMove: how a projectile flies; one mover per projectile template.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor {

class Projectile;

class ProjectileMove : public engine::Behaviour {
  public:
    // Template-set.
    engine::Ref<Projectile> _projectile;

    // At launch, after the projectile is placed.
    virtual void Init() = 0;
    // One step by the frame time; true when the flight has arrived.
    virtual bool Move() = 0;
};

}  // namespace Vantor
