// Rarity-rate index and lookup.
#include "game/Config/ConfigEquipmentRarityRate.h"

namespace Vantor {

// Finds a rarity weight set by its id, through the string index that RebuildIndex registers after
// the base class's own rebuild.
void ConfigEquipmentRarityRate::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
}

const ConfigEquipmentRarityRateRecord* ConfigEquipmentRarityRate::GetById(const std::string& id) const {
    return GetRecordByIndex<std::string>("Id", id);
}

}  // namespace Vantor
