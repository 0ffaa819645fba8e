// UIBattleDayBar: the day bar of the battle HUD; a marker component without behaviour.
#pragma once

#include "engine/core/Component.h"

namespace Vantor {

class UIBattleDayBar : public engine::Behaviour {
  public:
    UIBattleDayBar() = default;
    UIBattleDayBar(const UIBattleDayBar&) = default;
};

}  // namespace Vantor
