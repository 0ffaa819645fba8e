// BattleManager: the hero's set-up from the run's stat sheet.
#include "game/Battle/BattleManager.h"
#include "game/Battle/Hero.h"

namespace Vantor {

Hero* BattleManager::Hero() const {
    return _hero.Get();
}

void BattleManager::SetupHero() {}

}  // namespace Vantor
