// UpgradeBunker event table: indexes and lookups.
#include "game/Config/ConfigUpgradeBunker.h"

namespace Vantor {

// Finds bunker upgrade rows by id or chapter. RebuildIndex must run before either getter, and the
// column names must match in both places, since they select the index.
void ConfigUpgradeBunker::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigUpgradeBunkerRecord* ConfigUpgradeBunker::GetById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigUpgradeBunkerRecord* ConfigUpgradeBunker::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
