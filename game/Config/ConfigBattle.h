// The waves of each named battle, one row per wave in wave order.
#pragma once

#include <cstdint>
#include <string>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigBattleRecord {
    std::string Battle;  // also the dialog id of the battle's announcement
    int32_t Wave{};      // not read: a wave is found by its position among the battle's rows
    int32_t NormalQuantity{};
    std::string NormalIds;  // EnemyId names separated by ";"
    int32_t EliteQuantity{};
    std::string EliteIds;
    int32_t BossQuantity{};
    std::string BossIds;
    TARNEL_CONFIG_RECORD(ConfigBattleRecord, Battle, Wave, NormalQuantity, NormalIds, EliteQuantity, EliteIds,
                         BossQuantity, BossIds)
};

class ConfigBattle : public Tarnel::ConfigDataTable<ConfigBattleRecord> {
  public:
    void RebuildIndex() override;
    // The battle's rows in wave order (the index's own list), or null when it has none.
    const RecordList* GetLstWaveOfBattle(const std::string& battle) const;
    // Wave counted from 1, by position. Null, with an error line, when the battle has no such wave.
    const ConfigBattleRecord* GetWaveOfBattle(const std::string& battle, int32_t wave) const;
};

}  // namespace Vantor
