// A staged wave of the capture scenes: how many enemies of each kind it spawns, in order.
#pragma once

#include <vector>

#include "game/Enums/VantorEnums.h"

namespace Vantor {

struct CPIEnemyWaveItem {
    EnemyId Id = EnemyId::Zombie1;
    int32_t Count = 0;
};

struct CPIEnemyWave {
    std::vector<CPIEnemyWaveItem> LstItems;
};

}  // namespace Vantor
