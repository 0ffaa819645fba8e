// Food eaten at the end of a day: per chapter, one row per number of survivors from 0 up.
#pragma once

#include <cstdint>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigFoodConsumeRecord {
    int32_t SurvivorCount{};  // not read: the row's position counts
    int32_t Chapter{};
    int32_t Food{};     // the Food stat change of the day's end
    float MaxHPRate{};  // the MaxHpRate change applied when the food cannot be paid
    int32_t Gold{};     // the Gold change applied when the food is paid
    TARNEL_CONFIG_RECORD(ConfigFoodConsumeRecord, SurvivorCount, Chapter, Food, MaxHPRate, Gold)
};

class ConfigFoodConsume : public Tarnel::ConfigDataTable<ConfigFoodConsumeRecord> {
  public:
    void RebuildIndex() override;
    // Row survivorCount (from 0) of the chapter's rows. A chapter without rows or a count outside
    // them is a data error: logged, null.
    const ConfigFoodConsumeRecord* GetByChapterAndCount(int32_t chapter, int32_t survivorCount) const;
    // The same row, or the chapter's last one for a count past its rows (the daily food step); null,
    // logged, for a chapter without rows.
    const ConfigFoodConsumeRecord* GetByChapterAndCountOrLast(int32_t chapter, int32_t survivorCount) const;
};

}  // namespace Vantor
