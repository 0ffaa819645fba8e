// AttackRadar: the trigger list and its live view.
#include "game/Battle/AttackRadar.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "game/Battle/Unit.h"
#include "game/VantorUtils.h"

namespace Vantor {

namespace {

// Entering and leaving colliders keep one list of enemy references, and the two queries filter
// that list at the time of each call, so an enemy's death needs no callback here to drop it from
// the results. Enter and exit both find the unit through EnemyOf and ignore its null result.
Unit* EnemyOf(engine::Collider2D* other) {
    if (other == nullptr || !VantorUtils::IsEnemy(other->gameObject())) return nullptr;
    return other->GetComponent<Unit>();
}

}  // namespace

void AttackRadar::OnTriggerEnter2D(engine::Collider2D* other) {
    if (Unit* enemy = EnemyOf(other)) _lstTarget.emplace_back(enemy);
}

void AttackRadar::OnTriggerExit2D(engine::Collider2D* other) {
    Unit* enemy = EnemyOf(other);
    if (enemy == nullptr) return;
    const auto it = std::find_if(_lstTarget.begin(), _lstTarget.end(),
                                 [enemy](const engine::Ref<Unit>& r) { return r.Get() == enemy; });
    // Entries count entries into the area, not units: an enemy that entered twice is listed twice,
    // and one exit leaves it a target until the next.
    if (it != _lstTarget.end()) _lstTarget.erase(it);
}

// Dead enemies stay listed until their collider leaves; gone ones (destroyed) are skipped too.
std::vector<Unit*> AttackRadar::LstTarget() const {
    std::vector<Unit*> live;
    for (const auto& r : _lstTarget)
        if (Unit* u = r.Get(); u != nullptr && u->IsAlive()) live.push_back(u);
    return live;
}

bool AttackRadar::HasTarget() const {
    return std::any_of(_lstTarget.begin(), _lstTarget.end(), [](const engine::Ref<Unit>& r) {
        const Unit* u = r.Get();
        return u != nullptr && u->IsAlive();
    });
}

}  // namespace Vantor
