// TowerFireRenderer: the nozzle's aim at the flame's target point.
#include "game/Battle/Renderer/TowerFireRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/Battle/Projectile/ProjectileFireThrower.h"
#include "game/Battle/Tower.h"

namespace Vantor {

engine::Bone* TowerFireRenderer::AimBone() const {
    engine::SkeletonAnimation* skeleton = _skeAnim.Get();
    return skeleton && skeleton->valid() ? skeleton->Skeleton().FindBone("Aim_bone") : nullptr;
}

void TowerFireRenderer::Update() {
    engine::Bone* aim = AimBone();
    if (aim == nullptr) return;
    const auto* tower = dynamic_cast<const Tower*>(_unit.Get());
    ProjectileMove* move = tower ? tower->LastProjectileMove() : nullptr;
    if (move == nullptr || !move->gameObject()->activeInHierarchy()) return;
    engine::Transform* target = FlameTarget(move);
    if (target == nullptr) return;
    _target = target;
    const engine::Vector3 at = target->position();
    if (std::fabs(at.x - _targetPos.x) < 0.00001f && std::fabs(at.y - _targetPos.y) < 0.00001f) return;
    _targetPos = {at.x, at.y};
    const engine::Vector3 own = transform()->position();
    aim->SetLocalPosition({at.x - own.x, at.y - own.y});
    if (engine::SkeletonAnimation* skeleton = _skeAnim.Get()) skeleton->Skeleton().UpdateWorldTransform();
}

engine::Transform* TowerFireRenderer::FlameTarget(ProjectileMove* move) const {
    const auto* flame = dynamic_cast<const ProjectileFireThrower*>(move);
    return flame ? flame->TransTarget() : nullptr;
}

}  // namespace Vantor
