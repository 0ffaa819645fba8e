// The game's fixed constants: equipment slot order, the hero's base data, energy and timing defaults.
#pragma once

#include <array>
#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "game/HeroBaseData.h"

namespace Vantor {

class Define {
  public:
    Define() = default;

    // The six equipment slots in their order; EquipmentType::None is not a slot.
    static constexpr std::array<EquipmentType, 6> EquipmentSlotTypes{
        EquipmentType::Helmet, EquipmentType::Armor, EquipmentType::Pant,
        EquipmentType::Glove,  EquipmentType::Cuff,  EquipmentType::Shoes};
    // Items a merge consumes.
    static constexpr int32_t EquipMergeFoodCount = 2;
    // Atk 10, AttackSpeed 1.6, the rest 0. Shared: callers do not change it.
    static const HeroBaseData DefaultHeroData;
    // Seconds of the next-day animation.
    static constexpr float TimeAnimNextDay = 0.3f;
    // Energy cap of a new energy model.
    static constexpr int32_t DefaultEnergyCapping = 30;
    // Seconds per energy point regained, of a new energy model.
    static constexpr int32_t DefaultEnergyPacing = 1440;
    // Energy cost of starting a battle; nothing spends it.
    static constexpr int32_t StartBattleEnergyCost = 5;
};

}  // namespace Vantor
