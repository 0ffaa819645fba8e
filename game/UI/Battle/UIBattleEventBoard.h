// UIBattleEventBoard: the event board of the battle HUD; a marker component without behaviour.
#pragma once

#include "engine/core/Component.h"

namespace Vantor {

class UIBattleEventBoard : public engine::Behaviour {
  public:
    UIBattleEventBoard() = default;
    UIBattleEventBoard(const UIBattleEventBoard&) = default;
};

}  // namespace Vantor
