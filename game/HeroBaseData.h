// The hero's base stats before equipment, talents and run bonuses.
#pragma once

namespace Vantor {

struct HeroBaseData {
    double Atk{};
    float AttackSpeed{};
    float CritRate{};
    float CritDamage{};
};

}  // namespace Vantor
