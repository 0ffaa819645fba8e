// SacrificeLearnSkill event table: indexes and lookups.
#include "game/Config/ConfigSacrificeLearnSkill.h"

#include "game/VantorUtils.h"

namespace Vantor {

// Parses the two cost cells into choices and finds events by id or chapter. The result has two
// entries in column order, and a cell that does not parse stays as an empty optional, so index 1
// still means Cost2. Check an entry before using it.
std::vector<std::optional<EventStatRewardModel>> ConfigSacrificeLearnSkillRecord::GetStatOptions() const {
    return {VantorUtils::ConvertStringToEventStatReward(Cost1),
            VantorUtils::ConvertStringToEventStatReward(Cost2)};
}

void ConfigSacrificeLearnSkill::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigSacrificeLearnSkillRecord* ConfigSacrificeLearnSkill::GetById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigSacrificeLearnSkillRecord* ConfigSacrificeLearnSkill::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
