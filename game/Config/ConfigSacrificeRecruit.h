// Sacrifice-for-recruit events per chapter: the two sacrifices and the reward past the limit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/DaySystem/EventStatRewardModel.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigSacrificeRecruitRecord {
    std::string Id;  // the event id, also the base of its dialog ids
    int32_t Chapter{};
    std::string Cost1;        // one stat string: the first sacrifice
    std::string Cost2;        // one stat string: the second sacrifice
    std::string Rewards;      // carried, not read
    std::string AlterReward;  // one stat string given past the survivor limit
    TARNEL_CONFIG_RECORD(ConfigSacrificeRecruitRecord, Id, Chapter, Cost1, Cost2, Rewards, AlterReward)

    // [Cost1, Cost2] as single stat entries; an entry is none when its cell is not exactly one
    // name-colon-number pair.
    std::vector<std::optional<EventStatRewardModel>> GetStatOptions() const;
};

class ConfigSacrificeRecruit : public Tarnel::ConfigDataTable<ConfigSacrificeRecruitRecord> {
  public:
    void RebuildIndex() override;
    // Null when no row has the id (ordinal comparison).
    const ConfigSacrificeRecruitRecord* GetById(const std::string& id) const;
    // Null when the chapter has no row.
    const ConfigSacrificeRecruitRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
