// The battlefield's TowerField part.
#include "game/Scenes/DefenderTemplates.h"

namespace Vantor {

void BuildTowerAndSurvivorField(engine::GameObject*, BattleManager*) {}

}  // namespace Vantor
