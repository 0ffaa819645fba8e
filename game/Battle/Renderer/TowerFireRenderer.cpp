// TowerFireRenderer: the nozzle's aim at the flame's target point.
#include "game/Battle/Renderer/TowerFireRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/Battle/Projectile/ProjectileFireThrower.h"
#include "game/Battle/Tower.h"

namespace Vantor {

// Each frame Update goes from the unit to its tower, to the tower's last projectile and to that
// flame's target, and stops at the first missing link, leaving the nozzle at its last aim. The
// last target point is kept in _targetPos, so the bone is written only after that point moves.
// FlameTarget is virtual, so a derived look can take its target from another kind of projectile.
engine::Bone* TowerFireRenderer::AimBone() const {
    engine::SkeletonAnimation* skeleton = _skeAnim.Get();
    return skeleton && skeleton->valid() ? skeleton->Skeleton().FindBone("Aim_bone") : nullptr;
}

bool TowerFireRenderer::HasAimBone() const {
    engine::SkeletonAnimation* skeleton = _skeAnim.Get();
    if (!skeleton || !skeleton->valid()) return false;
    const auto& data = skeleton->skeletonDataAsset();
    return data && data->FindBoneIndex("Aim_bone") >= 0;
}

// The skeleton is posed only when the aim moves: asked from its data whether it has an aim bone.
void TowerFireRenderer::Update() {
    if (!HasAimBone()) return;
    const auto* tower = dynamic_cast<const Tower*>(_unit.Get());
    ProjectileMove* move = tower ? tower->LastProjectileMove() : nullptr;
    // A projectile that is switched off no longer steers the nozzle, even though the tower still
    // remembers it.
    if (move == nullptr || !move->gameObject()->activeInHierarchy()) return;
    engine::Transform* target = FlameTarget(move);
    if (target == nullptr) return;
    _target = target;
    const engine::Vector3 at = target->position();
    if (std::fabs(at.x - _targetPos.x) < 0.00001f && std::fabs(at.y - _targetPos.y) < 0.00001f) return;
    _targetPos = {at.x, at.y};
    const engine::Vector3 own = transform()->position();
    engine::Bone* aim = AimBone();
    if (aim == nullptr) return;
    // The offset is the plain difference of the two positions, without depth: a target at (5, 3)
    // seen from (2, 1) puts the bone at (3, 2).
    aim->SetLocalPosition({at.x - own.x, at.y - own.y});
    if (engine::SkeletonAnimation* skeleton = _skeAnim.Get()) skeleton->Skeleton().UpdateWorldTransform();
}

engine::Transform* TowerFireRenderer::FlameTarget(ProjectileMove* move) const {
    const auto* flame = dynamic_cast<const ProjectileFireThrower*>(move);
    return flame ? flame->TransTarget() : nullptr;
}

}  // namespace Vantor
