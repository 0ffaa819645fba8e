// ProjectileMoveTele: placed on the aim point at launch.
#include "game/Battle/Projectile/ProjectileMoveTele.h"

#include "game/Battle/Projectile/Projectile.h"

namespace Vantor {

void ProjectileMoveTele::Init() {
    if (const Projectile* projectile = _projectile.Get()) Body()->SetPosition(projectile->TargetPos());
}

bool ProjectileMoveTele::Move() {
    return false;
}

}  // namespace Vantor
