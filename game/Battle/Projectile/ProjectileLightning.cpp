// ProjectileLightning: the beam's ends, set at launch.
#include "game/Battle/Projectile/ProjectileLightning.h"

#include "game/Battle/Projectile/Projectile.h"

namespace Vantor {

// Pins the two ends of a beam to the projectile's start and aim points once, at launch. Move
// leaves them there and never reports arrival.
void ProjectileLightning::Init() {
    const Projectile* projectile = _projectile.Get();
    if (projectile == nullptr) return;
    if (engine::Transform* start = _objStart.Get()) start->SetPosition(projectile->StartPos());
    if (engine::Transform* end = _objEnd.Get()) end->SetPosition(projectile->TargetPos());
}

bool ProjectileLightning::Move() {
    return false;
}

}  // namespace Vantor
