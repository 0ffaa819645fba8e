// ProjectileMove: how a projectile flies; one mover per projectile template.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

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

  protected:
    // The length of the tick being flown (0 without a projectile).
    float FrameTime() const;
    // The transform that flies: the projectile's (this object's without one).
    engine::Transform* Body() const;
};

}  // namespace Vantor
