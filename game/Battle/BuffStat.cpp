// BuffStat: the stat factors added and taken away again.
#include "game/Battle/BuffStat.h"

#include "game/Battle/Unit.h"

namespace Vantor {

// Adds a buff's factors to a unit's stat record and later takes them away. ApplyAdd and
// ApplyRemove share this helper for the plain factors, with sign 1 or -1, and treat the
// per-element maps themselves. No copy of the added amounts is kept, so the factors must be the
// same at removal as they were when added.
void BuffStat::Add(UnitStat& s, float sign) const {
    s.HPFactor += sign * HpAddFactor;
    s.SpeedFactor += sign * SpeedAddFactor;
    s.AttackSpeedFactor += sign * AttackSpeedAddFactor;
    s.DamageFactor += sign * DamageAddFactor;
    s.TakeDamageFactor += sign * TakeDamageAddFactor;
    s.CritRateAdd += sign * CritRateAddFactor;
    s.CritDamageAdd += sign * CritDamageAddFactor;
}

void BuffStat::ApplyAdd(Unit& unit) {
    UnitStat* s = unit.Stat();
    if (s == nullptr) return;
    Add(*s, 1.f);
    // operator[] starts a missing element at 0, so the first bonus is stored as it is.
    for (const auto& [element, value] : DctDamageElementFactor) s->DctDamageElementFactor[element] += value;
    for (const auto& [element, value] : DctTakeDamageElementFactor)
        s->DctTakeDamageElementFactor[element] += value;
}

void BuffStat::ApplyRemove(Unit& unit) {
    UnitStat* s = unit.Stat();
    if (s == nullptr) return;
    Add(*s, -1.f);
    const auto subtract = [](std::map<DamageElement, float>& into, const std::map<DamageElement, float>& by) {
        for (const auto& [element, value] : by) {
            const auto it = into.find(element);
            if (it != into.end()) it->second -= value;
        }
    };
    subtract(s->DctDamageElementFactor, DctDamageElementFactor);
    subtract(s->DctTakeDamageElementFactor, DctTakeDamageElementFactor);
}

void BuffStat::AddBonus(float bonus) {
    // A bonus of 0.1 turns 0.2 into 0.3, while a slow of -0.3 stays unchanged.
    if (SpeedAddFactor > 0) SpeedAddFactor += bonus;
}

}  // namespace Vantor
