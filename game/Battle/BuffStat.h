// BuffStat: adds its factors to a unit's stat record while it lasts.
#pragma once

#include <map>

#include "game/Battle/Buff.h"

namespace Vantor {

struct UnitStat;

class BuffStat : public Buff {
  public:
    float HpAddFactor = 0;
    float SpeedAddFactor = 0;
    float AttackSpeedAddFactor = 0;
    float DamageAddFactor = 0;
    float TakeDamageAddFactor = 0;
    float CritRateAddFactor = 0;
    float CritDamageAddFactor = 0;
    std::map<DamageElement, float> DctDamageElementFactor;
    std::map<DamageElement, float> DctTakeDamageElementFactor;

    void ApplyAdd(Unit& unit) override;
    // Subtracts what ApplyAdd added; map entries the unit lacks are left alone, emptied ones stay at 0.
    void ApplyRemove(Unit& unit) override;
    // Grows a speed bonus (a positive SpeedAddFactor) only.
    void AddBonus(float bonus) override;

  private:
    void Add(UnitStat& stat, float sign) const;
};

}  // namespace Vantor
