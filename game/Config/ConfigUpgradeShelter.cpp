// UpgradeShelter event table: indexes and lookups.
#include "game/Config/ConfigUpgradeShelter.h"

namespace Vantor {

// Finds shelter upgrade rows by chapter. RebuildIndex also indexes Id, but the only lookup
// declared by this class uses the Chapter index.
void ConfigUpgradeShelter::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigUpgradeShelterRecord* ConfigUpgradeShelter::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
