// Discover event table: indexes and lookups.
#include "game/Config/ConfigDiscover.h"

namespace Vantor {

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
