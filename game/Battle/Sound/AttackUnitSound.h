// AttackUnitSound: the shot sound of an attacking unit, called once per attack that fired.
#pragma once

#include "engine/core/Component.h"

namespace Vantor {

class AttackUnitSound : public engine::Behaviour {
  public:
    // Once after an attack that fired at one target or more (not once per target).
    virtual void PlayShot() = 0;
};

}  // namespace Vantor
