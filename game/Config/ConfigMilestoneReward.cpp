// Milestone indexes and lookups.
#include "game/Config/ConfigMilestoneReward.h"

namespace Vantor {

// Builds three indexes over the milestone rows and answers lookups from them. Id and Index are
// read as single rows, Chapter as a list, and each lookup must use the field name and key type its
// index was built with.
void ConfigMilestoneReward::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int32_t>("Index", false);
    RebuildIndexByField<int32_t>("Chapter", true);
}

const ConfigMilestoneRewardRecord* ConfigMilestoneReward::GetById(const std::string& id) const {
    return GetRecordByIndex<std::string>("Id", id);
}

const ConfigMilestoneRewardRecord* ConfigMilestoneReward::GetByChapterAndDay(int32_t chapter,
                                                                             int32_t day) const {
    // Chapter 2, day 7 looks up "2_7". The numbers carry no leading zeros, so a row with the id
    // "2_07" would not be found.
    return GetById(std::to_string(chapter) + "_" + std::to_string(day));
}

const ConfigMilestoneRewardRecord* ConfigMilestoneReward::GetByIndex(int32_t index) const {
    return GetRecordByIndex<int32_t>("Index", index);
}

const ConfigMilestoneReward::RecordList* ConfigMilestoneReward::GetLstByChapter(int32_t chapter) const {
    return GetRecordsByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
