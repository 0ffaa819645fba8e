// SacrificeRecruit event table: indexes and lookups.
#include "game/Config/ConfigSacrificeRecruit.h"

#include "game/VantorUtils.h"

namespace Vantor {

// Parses the two sacrifice cells and finds event rows by id or chapter. The getters depend on
// RebuildIndex having registered the same column names they pass.
std::vector<std::optional<EventStatRewardModel>> ConfigSacrificeRecruitRecord::GetStatOptions() const {
    // Two entries come back even when a cell does not parse, so index 0 stays Cost1.
    return {VantorUtils::ConvertStringToEventStatReward(Cost1),
            VantorUtils::ConvertStringToEventStatReward(Cost2)};
}

void ConfigSacrificeRecruit::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigSacrificeRecruitRecord* ConfigSacrificeRecruit::GetById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigSacrificeRecruitRecord* ConfigSacrificeRecruit::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
