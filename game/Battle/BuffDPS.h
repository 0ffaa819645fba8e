// BuffDPS: damage over time; DPS ticks a second, each a fresh hit of the source unit.
#pragma once

#include "engine/core/Ref.h"
#include "game/Battle/Buff.h"

namespace Vantor {

class BuffDPS : public Buff {
  public:
    engine::Ref<Unit> By;  // whose damage the ticks use; a tick without it deals nothing
    float DamageFactor = 0;
    float DPS = 0;  // ticks per second; 0 or less never ticks
    DamageElement Element = DamageElement::None;

    void ApplyAdd(Unit&) override {}
    void ApplyRemove(Unit&) override {}
    // Ages the buff; at most one tick per call, and time past a due tick is dropped.
    void Update(Unit& unit, float dt) override;
    void AddBonus(float bonus) override { _addDmgBonus += bonus; }

    float AddDmgBonus() const { return _addDmgBonus; }

  private:
    float _timeDealDmp = 0;  // seconds since the last tick
    float _addDmgBonus = 0;  // extra factor from hero-skill buffs
};

}  // namespace Vantor
