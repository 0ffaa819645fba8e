// Recruit event table: indexes and lookups.
#include "game/Config/ConfigRecruit.h"

namespace Vantor {

// Indexes recruit events by id and by chapter, both read as single rows, so a lookup gives one
// event and not a list. Both lookups depend on these indexes being rebuilt after the rows change.
void ConfigRecruit::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigRecruitRecord* ConfigRecruit::GetById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigRecruitRecord* ConfigRecruit::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
