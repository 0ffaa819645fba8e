// Damage: one package applied to its targets.
#include "game/Battle/Damage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/Battle/Buff.h"
#include "game/Battle/Unit.h"

namespace Vantor {

// Turns a damage package into a hit on one unit or on a list of them. The list form calls the
// single form per unit, which scales the shared record, deals it with a push from here, then adds
// the effect and the buffs. The push is the unit direction times force: an offset of (3, 4, 0)
// with force 10 gives (6, 8, 0).
engine::Vector3 Damage::KnockBackVector(engine::Vector3 targetPos, engine::Vector3 byPos, float force) {
    if (!(force > 0)) return {};
    const float dx = targetPos.x - byPos.x;
    const float dy = targetPos.y - byPos.y;
    const float dz = targetPos.z - byPos.z;
    const float len = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Keeps the division below away from a zero length when both positions coincide.
    if (!(len > 0.00001f)) return {};
    return {dx / len * force, dy / len * force, dz / len * force};
}

void Damage::Apply(Unit* by, Unit* target, DamageValue& damageValue, engine::Vector3 knockBackByPos,
                   float knockBackForce, HeroSkillId skillId) {
    // Leaving before the scaling means a skipped target does not compound the record.
    if (target == nullptr || !target->IsAlive()) return;
    damageValue.Value = CeilDamage(damageValue.Value * DamageFactor);
    const engine::Vector3 push =
        KnockBackVector(target->transform()->position(), knockBackByPos, knockBackForce);
    target->TakeDamage(damageValue, push);
    if (EffectId != VisualEffectId::None) target->CreateEffect(EffectId, 0);
    for (const BuffId id : LstBuffIds) {
        if (id == BuffId::None) continue;
        std::unique_ptr<Buff> buff = Buff::Create(id, by);
        if (!buff) continue;
        // Skills must adjust the buff before AddBuff, which takes over its ownership.
        if (skillId != HeroSkillId::None && by != nullptr) by->ApplySkillsToBuff(skillId, *buff);
        target->AddBuff(std::move(buff));
    }
}

void Damage::Apply(Unit* by, const std::vector<Unit*>& lstTarget, DamageValue& damageValue,
                   engine::Vector3 knockBackByPos, float knockBackForce, HeroSkillId skillId) {
    // With DamageFactor 1.5 and a value of 10, the first live target takes 15 and the second 23.
    for (Unit* target : lstTarget) Apply(by, target, damageValue, knockBackByPos, knockBackForce, skillId);
}

void Damage::AddBuffId(BuffId id) {
    if (std::find(LstBuffIds.begin(), LstBuffIds.end(), id) == LstBuffIds.end()) LstBuffIds.push_back(id);
}

}  // namespace Vantor
