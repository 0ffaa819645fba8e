// Equipment-rarity index and lookup.
#include "game/Config/ConfigEquipmentRarity.h"

namespace Vantor {

// Finds the attack bonus row of a rarity through a single-row index keyed by the enum value, which
// RebuildIndex registers.
void ConfigEquipmentRarity::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<EquipmentRarity>("Rarity", false);
}

const ConfigEquipmentRarityRecord* ConfigEquipmentRarity::GetByRarity(EquipmentRarity rarity) const {
    return GetRecordByIndex<EquipmentRarity>("Rarity", rarity);
}

}  // namespace Vantor
