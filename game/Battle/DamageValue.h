// DamageValue: one hit, made anew for every shot; the damage steps rewrite Value in place.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Ref.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Unit;

struct DamageValue {
    engine::Ref<Unit> By;  // the attacker; reads as gone once it is destroyed
    double Value = 0;      // hit points
    DamageCritType Crit = DamageCritType::Normal;
    DamageElement Element = DamageElement::None;
};

// A damage amount kept finite: overflow clamps to the largest finite value, NaN counts as 0.
inline double FiniteDamage(double v) {
    constexpr double kMax = std::numeric_limits<double>::max();
    if (std::isnan(v)) return 0;
    return std::clamp(v, -kMax, kMax);
}

// The rounding of every step that multiplies damage: up to a whole number, kept finite.
inline double CeilDamage(double v) {
    return FiniteDamage(std::ceil(FiniteDamage(v)));
}

}  // namespace Vantor
