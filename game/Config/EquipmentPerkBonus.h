// Summed equipment perks, read by the hero at battle start and by the hero-stat screen.
#pragma once

namespace Vantor {

struct EquipmentPerkBonus {
    float Atk{};         // attack bonus rate
    float CritRate{};    // critical-hit chance
    float CritDamage{};  // critical-hit damage
    float AtkSpeed{};    // attack-speed bonus rate
};

}  // namespace Vantor
