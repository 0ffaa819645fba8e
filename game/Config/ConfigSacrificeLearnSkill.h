// Sacrifice-to-learn-a-skill events per chapter: the two sacrifices and the reward after one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/DaySystem/EventStatRewardModel.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigSacrificeLearnSkillRecord {
    std::string Id;  // the event id, also the base of its dialog ids
    int32_t Chapter{};
    std::string Cost1;    // one stat string: the first sacrifice
    std::string Cost2;    // one stat string: the second sacrifice
    std::string Rewards;  // one stat string granted after a sacrifice
    TARNEL_CONFIG_RECORD(ConfigSacrificeLearnSkillRecord, Id, Chapter, Cost1, Cost2, Rewards)

    // [Cost1, Cost2] as single stat entries; an entry is none when its cell is not exactly one
    // name-colon-number pair.
    std::vector<std::optional<EventStatRewardModel>> GetStatOptions() const;
};

class ConfigSacrificeLearnSkill : public Tarnel::ConfigDataTable<ConfigSacrificeLearnSkillRecord> {
  public:
    void RebuildIndex() override;
    // Null when no row has the id (ordinal comparison).
    const ConfigSacrificeLearnSkillRecord* GetById(const std::string& id) const;
    // Null when the chapter has no row.
    const ConfigSacrificeLearnSkillRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
