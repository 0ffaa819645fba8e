// Battle pool and enemy scaling of each day of a chapter, one row per day in day order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

// Bonus rates scale an enemy stat by (1 + rate). The Exp and Gold rates are carried but not read.
struct ConfigBattleByDayRecord {
    int32_t Day{};  // not read: the chapter's n-th row serves day n
    int32_t Chapter{};
    std::string BattlePool;  // ConfigBattle names separated by ";"
    float HPBonusNormalRate{};
    float AtkBonusNormalRate{};
    float SpdBonusNormalRate{};
    float ExpBonusNormalRate{};
    float GoldBonusNormalRate{};
    float HPBonusHardRate{};
    float AtkBonusHardRate{};
    float SpdBonusHardRate{};
    float ExpBonusHardRate{};
    float GoldBonusHardRate{};
    TARNEL_CONFIG_RECORD(ConfigBattleByDayRecord, Day, Chapter, BattlePool, HPBonusNormalRate,
                         AtkBonusNormalRate, SpdBonusNormalRate, ExpBonusNormalRate, GoldBonusNormalRate,
                         HPBonusHardRate, AtkBonusHardRate, SpdBonusHardRate, ExpBonusHardRate,
                         GoldBonusHardRate)

    // BattlePool cut at ";", empty pieces dropped, others kept as written (no trimming), in order.
    std::vector<std::string> GetListBattlePool() const;
};

class ConfigBattleByDay : public Tarnel::ConfigDataTable<ConfigBattleByDayRecord> {
  public:
    void RebuildIndex() override;
    // The chapter's rows in file order (the index's own list), or null when it has none.
    const RecordList* GetListDays(int32_t chapter) const;
    // Day counted from 1, by position; the Day column is not consulted. Null, with an error line,
    // when the chapter has no such row.
    const ConfigBattleByDayRecord* GetDayOfChapter(int32_t chapter, int32_t day) const;
};

}  // namespace Vantor
