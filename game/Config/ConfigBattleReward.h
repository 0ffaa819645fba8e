// Per-day battle rewards: for each chapter one row per day, the n-th row serving day n.
#pragma once

#include <cstdint>
#include <string>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigBattleRewardRecord {
    int32_t Day{};  // not read: the row's position counts
    int32_t Chapter{};
    int32_t MinGold{};
    int32_t MaxGold{};
    int32_t MinMaterial{};
    int32_t MaxMaterial{};
    int32_t RandomEquipment{};  // number of random equipment items
    int32_t Energy{};
    TARNEL_CONFIG_RECORD(ConfigBattleRewardRecord, Day, Chapter, MinGold, MaxGold, MinMaterial, MaxMaterial,
                         RandomEquipment, Energy)

    // The row as a reward string of four entries: gold, enhance material, random equipment, energy.
    std::string GetListStringReward() const;
};

class ConfigBattleReward : public Tarnel::ConfigDataTable<ConfigBattleRewardRecord> {
  public:
    void RebuildIndex() override;
    // Row day - 1 of the chapter's rows (chapter first). A chapter without rows or a day outside
    // them is a data error: logged, null.
    const ConfigBattleRewardRecord* GetRecordByDayAndChapter(int32_t chapter, int32_t day) const;
};

}  // namespace Vantor
