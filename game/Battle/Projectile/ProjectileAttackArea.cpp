// ProjectileAttackArea: the enemies inside a projectile's area.
#include "game/Battle/Projectile/ProjectileAttackArea.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "game/Battle/Enemy.h"
#include "game/Battle/Projectile/Projectile.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Keeps a list of the enemies overlapping the trigger and hands each entering one to the
// projectile. Entry appends without a duplicate check and exit erases one match, so repeated
// entries balance out. References that no longer resolve stay stored until a clear, and LstTarget
// leaves them out.
void ProjectileAttackArea::OnTriggerEnter2D(engine::Collider2D* other) {
    Enemy* enemy = Enemy::OfCollider(other);
    if (enemy == nullptr) return;
    _lstTarget.emplace_back(enemy);
    // Runs after the append, so a target list read during this call already holds the new enemy.
    if (Projectile* projectile = _projectile.Get()) projectile->DamageWhenCollider(enemy);
}

void ProjectileAttackArea::OnTriggerExit2D(engine::Collider2D* other) {
    Enemy* enemy = Enemy::OfCollider(other);
    if (enemy == nullptr) return;
    const auto it = std::find_if(_lstTarget.begin(), _lstTarget.end(),
                                 [enemy](const engine::Ref<Enemy>& r) { return r.Get() == enemy; });
    if (it != _lstTarget.end()) _lstTarget.erase(it);
}

void ProjectileAttackArea::OnDisable() {
    _lstTarget.clear();
}

std::vector<Unit*> ProjectileAttackArea::LstTarget() const {
    std::vector<Unit*> list;
    for (const auto& r : _lstTarget)
        if (Enemy* e = r.Get()) list.push_back(e);
    return list;
}

}  // namespace Vantor
