// Equipment-level index, lookup and highest level.
#include "game/Config/ConfigEquipmentLevel.h"

#include "engine/platform/Log.h"

namespace Vantor {

// Indexes the enhancement levels and keeps the highest in a static shared by all instances, which
// each RebuildIndex overwrites.
int32_t ConfigEquipmentLevel::MaxLevel = 0;

void ConfigEquipmentLevel::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Level", false);
    if (Records().empty()) {
        engine::Debug::LogError("ConfigEquipmentLevel has no rows: MaxLevel is 0");
        MaxLevel = 0;
        return;
    }
    // Takes the last row rather than searching for the largest Level, so the rows must stand in
    // rising order.
    MaxLevel = Records().back().Level;
}

const ConfigEquipmentLevelRecord* ConfigEquipmentLevel::GetByLevel(int32_t level) const {
    return GetRecordByIndex<int32_t>("Level", level);
}

}  // namespace Vantor
