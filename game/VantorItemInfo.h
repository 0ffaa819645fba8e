// One reward item as it travels from a reward string to the player data and the reward screens.
#pragma once

#include <string>

#include "game/Enums/VantorEnums.h"

namespace Vantor {

struct VantorItemInfo {
    std::string Id;  // as written in the reward string: a currency name, "Energy", an equipment id ...
    ItemType Type = ItemType::None;
    double Quantity = 0;
};

}  // namespace Vantor
