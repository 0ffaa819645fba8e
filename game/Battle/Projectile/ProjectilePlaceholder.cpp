// Projectile placeholder: the key function that gives the projectile its type information, so the hero
// skill upgrades that set projectile values link before the projectile's own code is here. Delete this
// file when game/Battle/Projectile/Projectile.cpp defines Projectile::UpdateDt.
#include "game/Battle/Projectile/Projectile.h"

namespace Vantor {

void Projectile::UpdateDt(float) {}

}  // namespace Vantor
