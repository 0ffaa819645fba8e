// UnitStat: one unit's stat record; every Reset replaces it with a new one.
#pragma once

#include <map>

#include "game/Enums/VantorEnums.h"

namespace Vantor {

struct UnitStat {
    double MaxHP = 0;
    float Speed = 0;
    float AttackSpeed = 0;  // attacks per second
    double Damage = 0;
    float CritRate = 0;  // 0..1
    float CritDamage = 1;
    float SpeedFactor = 1;
    float AttackSpeedFactor = 1;
    float DamageFactor = 1;  // additive part of the damage factor
    float CritRateAdd = 0;
    float CritDamageAdd = 0;
    float HPFactor = 1;
    float TakeDamageFactor = 1;  // additive part of the damage-taken factor
    std::map<DamageElement, float> DctDamageElementFactor;
    std::map<DamageElement, float> DctTakeDamageElementFactor;
};

}  // namespace Vantor
