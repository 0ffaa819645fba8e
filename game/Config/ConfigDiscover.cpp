// Discover event table: indexes and lookups.
#include "game/Config/ConfigDiscover.h"

#include "game/VantorUtils.h"

namespace Vantor {

// Joins a chapter's two finds into one stat list and looks rows up by event id or chapter. Each
// lookup names a field that RebuildIndex has registered, so the names must stay the same in both
// places.
EventStatRewardList ConfigDiscoverRecord::GetDictOption() const {
    // The ';' keeps the last entry of Option1 apart from the first of Option2.
    return VantorUtils::ConvertStringToListStat(Option1 + ";" + Option2);
}

void ConfigDiscover::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigDiscoverRecord* ConfigDiscover::GetById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigDiscoverRecord* ConfigDiscover::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
