// One owned equipment item of the inventory.
#pragma once

#include <cstdint>
#include <string>

#include "game/Enums/VantorEnums.h"

namespace Vantor {

struct EquipItemInfo {
    std::string Uid;  // 36-character GUID text, never changes; empty for an item not yet owned
    std::string Id;   // the ConfigEquipment row; holds exactly one "_"
    int32_t Level = 1;
    EquipmentRarity Rarity = EquipmentRarity::Common;
};

}  // namespace Vantor
