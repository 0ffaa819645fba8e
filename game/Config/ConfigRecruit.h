// Recruit events per chapter: the price of a recruit and the reward past the survivor limit.
#pragma once

#include <cstdint>
#include <string>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigRecruitRecord {
    std::string Id;  // the event id, also the base of its dialog ids
    int32_t Chapter{};
    std::string Cost;         // one stat string: the price of recruiting
    std::string Rewards;      // carried, not read
    std::string AlterReward;  // one stat string given instead of a survivor past the limit
    TARNEL_CONFIG_RECORD(ConfigRecruitRecord, Id, Chapter, Cost, Rewards, AlterReward)
};

class ConfigRecruit : public Tarnel::ConfigDataTable<ConfigRecruitRecord> {
  public:
    void RebuildIndex() override;
    // Null when no row has the id (ordinal comparison).
    const ConfigRecruitRecord* GetById(const std::string& id) const;
    // Null when the chapter has no row.
    const ConfigRecruitRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
