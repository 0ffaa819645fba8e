// Hero level table index and lookups.
#include "game/Config/ConfigHeroLevel.h"

#include "engine/platform/Log.h"

namespace Vantor {

// Finds a level row by its number through an index, or by experience through a walk over the rows
// in file order.
void ConfigHeroLevel::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Level", false);
}

const ConfigHeroLevelRecord* ConfigHeroLevel::GetByLevel(int32_t level) const {
    return GetRecordByIndex<int32_t>("Level", level);
}

const ConfigHeroLevelRecord* ConfigHeroLevel::GetByExp(int32_t exp) const {
    if (_records.empty()) {
        engine::Debug::LogError("ConfigHeroLevel: no level rows");
        return nullptr;
    }
    // With cumEXP 0, 100 and 250, an exp of 120 passes 100, stops before 250 and gives index 1. An
    // exp beyond the last row stays on that row.
    size_t index = 0;
    while (index + 1 < _records.size() && _records[index + 1].cumEXP <= exp) ++index;
    return &_records[index];
}

}  // namespace Vantor
