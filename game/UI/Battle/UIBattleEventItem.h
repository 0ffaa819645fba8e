// UIBattleEventItem: one item of the battle HUD's event board; a marker component without behaviour.
#pragma once

#include "engine/core/Component.h"

namespace Vantor {

class UIBattleEventItem : public engine::Behaviour {
  public:
    UIBattleEventItem() = default;
    UIBattleEventItem(const UIBattleEventItem&) = default;
};

}  // namespace Vantor
