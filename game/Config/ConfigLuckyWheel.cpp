// Lucky-wheel indexes and lookups.
#include "game/Config/ConfigLuckyWheel.h"

namespace Vantor {

// Returns wheel slots as lists, by event id or by chapter. Both fields are registered with true
// because rows share them; a chapter's list holds the slots of every wheel in that chapter.
void ConfigLuckyWheel::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", true);
    RebuildIndexByField<int32_t>("Chapter", true);
}

const ConfigLuckyWheel::RecordList* ConfigLuckyWheel::GetListRewardByChapter(int32_t chapter) const {
    return GetRecordsByIndex<int32_t>("Chapter", chapter);
}

const ConfigLuckyWheel::RecordList* ConfigLuckyWheel::GetListRewardById(const std::string& eventId) const {
    return GetRecordsByIndex<std::string>("Id", eventId);
}

}  // namespace Vantor
