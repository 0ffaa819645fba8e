// Survivor table index and lookups.
#include "game/Config/ConfigSurvivor.h"

namespace Vantor {

// Finds a survivor through an index on Id, while a rarity is answered by scanning the whole table.
void ConfigSurvivor::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<SurvivorId>("Id", false);
}

const ConfigSurvivorRecord* ConfigSurvivor::GetById(SurvivorId id) const {
    return GetRecordByIndex("Id", id);
}

std::vector<const ConfigSurvivorRecord*> ConfigSurvivor::GetByRarity(SurvivorRarity rarity) const {
    std::vector<const ConfigSurvivorRecord*> rows;
    // Bound by reference because the result keeps row addresses, which must point into _records.
    for (const ConfigSurvivorRecord& row : _records)
        if (row.Rarity == rarity) rows.push_back(&row);
    return rows;
}

}  // namespace Vantor
