// The battlefield's ProjectileField part.
#include "game/Scenes/DefenderTemplates.h"

namespace Vantor {

void BuildProjectileField(engine::GameObject*) {}

}  // namespace Vantor
