// ProjectileMove: what every mover reads from its projectile.
#include "game/Battle/Projectile/ProjectileMove.h"

#include "game/Battle/Projectile/Projectile.h"

namespace Vantor {

float ProjectileMove::FrameTime() const {
    const Projectile* projectile = _projectile.Get();
    return projectile != nullptr ? projectile->FrameTime() : 0.f;
}

engine::Transform* ProjectileMove::Body() const {
    const Projectile* projectile = _projectile.Get();
    return projectile != nullptr ? projectile->transform() : transform();
}

}  // namespace Vantor
