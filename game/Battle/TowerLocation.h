// TowerLocation: the place of one tower kind in the battle scene; it makes its tower and sets it up
// afresh from the stat sheet.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Tower;

class TowerLocation : public engine::Behaviour {
  public:
    // Scene-set.
    TowerId _towerId = TowerId::TowerLightning;

    // Replaces a tower of another kind, makes one from the kind's template when there is none (an
    // error line and nothing without a template), then sets it up.
    void Setup(int32_t level, double heroDamage);

    int32_t Level() const { return _level; }
    Vantor::Tower* Tower() const { return _tower.Get(); }

  private:
    int32_t _level = 0;
    engine::Ref<Vantor::Tower> _tower;
};

}  // namespace Vantor
