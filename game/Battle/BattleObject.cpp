// BattleObject: registers with the battle manager while enabled.
#include "game/Battle/BattleObject.h"

#include "game/Battle/BattleManager.h"

namespace Vantor {

// Without a manager there is nothing to register with; the manager adds such objects at a run's start.
void BattleObject::OnEnable() {
    if (BattleManager::IsInstanceValid()) BattleManager::Instance()->AddObject(this);
}

void BattleObject::OnDisable() {
    if (BattleManager::IsInstanceValid()) BattleManager::Instance()->RemoveObject(this);
}

}  // namespace Vantor
