// ShootPosition: where an attacker's projectiles leave from.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Vantor {

class AttackerUnit;

class ShootPosition : public engine::Behaviour {
  public:
    // Scene-set: the owner.
    engine::Ref<AttackerUnit> _unit;

    // A world position.
    virtual engine::Vector3 GetPos() = 0;
};

}  // namespace Vantor
