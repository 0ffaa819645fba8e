// BuffDPS: the burn ticks.
#include "game/Battle/BuffDPS.h"

#include "game/Battle/Unit.h"

namespace Vantor {

// The tick uses the source unit's stats of the moment. The hit may end the unit's life and with it
// this buff, so nothing of the buff is read after TakeDamage.
void BuffDPS::Update(Unit& unit, float dt) {
    _time += dt;
    _timeDealDmp += dt;
    if (DPS <= 0 || _timeDealDmp < 1.f / DPS) return;
    _timeDealDmp = 0;
    Unit* by = By.Get();
    if (by == nullptr) return;
    DamageValue v = by->GetDamageValue(Element);
    v.Value = CeilDamage(v.Value * DamageFactor * (1.0 + _addDmgBonus));
    const VisualEffectId effect = Effect;
    unit.TakeDamage(v, engine::Vector3{});
    if (effect != VisualEffectId::None) unit.CreateEffect(effect, 0);
}

}  // namespace Vantor
