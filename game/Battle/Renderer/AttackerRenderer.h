// AttackerRenderer: the look of an attacking unit (hero, survivor, tower); turns the unit's state,
// facing and shot targets into animations. It never changes the unit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Battle/AttackerUnit.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class AttackerRenderer : public engine::Behaviour {
  public:
    // Scene-set: the unit it draws.
    engine::Ref<AttackerUnit> _unit;

    virtual void ChangeState(AttackerUnit::State state) = 0;
    virtual void ChangeDirection(Direction direction) = 0;
    virtual void ChangeShotTarget(Unit* target) = 0;
};

}  // namespace Vantor
