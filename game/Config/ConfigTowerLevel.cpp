// Tower level table index and lookup.
#include "game/Config/ConfigTowerLevel.h"

#include "engine/platform/Log.h"

namespace Vantor {

// Groups tower rows by Id, then finds a level by scanning that tower's group.
void ConfigTowerLevel::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<TowerId>("Id", true);
}

const ConfigTowerLevelRecord* ConfigTowerLevel::GetByIdAndLevel(TowerId id, int32_t level) const {
    const RecordList* rows = GetRecordsByIndex("Id", id);
    if (rows == nullptr) {
        engine::Debug::LogError("ConfigTowerLevel: no rows for tower " + engine::EnumName(id));
        return nullptr;
    }
    // Level is matched by value, not used as a position, so gaps are allowed; a missing level
    // returns null without logging.
    for (const ConfigTowerLevelRecord* row : *rows)
        if (row->Level == level) return row;
    return nullptr;
}

}  // namespace Vantor
