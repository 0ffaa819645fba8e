// The battlefield's HeroField part.
#include "game/Scenes/DefenderTemplates.h"

namespace Vantor {

void BuildHeroField(engine::GameObject*, BattleManager*) {}

}  // namespace Vantor
