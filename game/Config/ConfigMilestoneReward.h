// Milestone rewards: a chapter and day to reach, with the reward string granted when claimed.
#pragma once

#include <cstdint>
#include <string>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigMilestoneRewardRecord {
    std::string Id;  // "<chapter>_<day>"
    int32_t Chapter{};
    int32_t Day{};
    std::string Rewards;  // reward string
    int32_t Index{};      // running number over the whole game
    TARNEL_CONFIG_RECORD(ConfigMilestoneRewardRecord, Id, Chapter, Day, Rewards, Index)
};

class ConfigMilestoneReward : public Tarnel::ConfigDataTable<ConfigMilestoneRewardRecord> {
  public:
    void RebuildIndex() override;
    const ConfigMilestoneRewardRecord* GetById(const std::string& id) const;
    // The row of id "<chapter>_<day>", or null.
    const ConfigMilestoneRewardRecord* GetByChapterAndDay(int32_t chapter, int32_t day) const;
    const ConfigMilestoneRewardRecord* GetByIndex(int32_t index) const;
    // Rows of the chapter in file order, or null.
    const RecordList* GetLstByChapter(int32_t chapter) const;
};

}  // namespace Vantor
