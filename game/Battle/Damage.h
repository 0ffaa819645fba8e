// Damage: a damage package (factor, visual effect, buffs to attach) applied to the targets of a hit.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/Battle/DamageValue.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Unit;

class Damage {
  public:
    virtual ~Damage() = default;

    float DamageFactor = 1;
    std::vector<BuffId> LstBuffIds;  // None entries are skipped
    VisualEffectId EffectId = VisualEffectId::None;

    // Hits a live target: the record's value becomes ceil(value x DamageFactor) in place, so a caller
    // that passes the same record again starts from the value left here (factors compound, kept finite).
    // Then the knock-back push, the effect and the buffs (adjusted by by's skills of skillId).
    void Apply(Unit* by, Unit* target, DamageValue& damageValue, engine::Vector3 knockBackByPos,
               float knockBackForce, HeroSkillId skillId);
    // The single-target form for each unit in list order, all with the same record.
    void Apply(Unit* by, const std::vector<Unit*>& lstTarget, DamageValue& damageValue,
               engine::Vector3 knockBackByPos, float knockBackForce, HeroSkillId skillId);
    // Appends the id unless the list already holds it.
    void AddBuffId(BuffId id);

    // Zero unless force > 0 and the target stands away from the origin; else force along the way out.
    static engine::Vector3 KnockBackVector(engine::Vector3 targetPos, engine::Vector3 byPos, float force);
};

}  // namespace Vantor
