// BattleObject: registers with the battle manager while enabled.
#include "game/Battle/BattleObject.h"

#include "game/Battle/BattleManager.h"

namespace Vantor {

namespace {

// The manager, or null without a warning when none is registered (and once the application quits).
// Objects enabled without a manager are added by the manager itself at a run's start.
BattleManager* Manager() {
    return BattleManager::IsInstanceValid() ? BattleManager::Instance() : nullptr;
}

}  // namespace

void BattleObject::OnEnable() {
    if (BattleManager* manager = Manager()) manager->AddObject(this);
}

void BattleObject::OnDisable() {
    if (BattleManager* manager = Manager()) manager->RemoveObject(this);
}

}  // namespace Vantor
