// Stat buff table index and lookup.
#include "game/Config/ConfigBuffStat.h"

namespace Vantor {

void ConfigBuffStat::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<BuffId>("Id", false);
}

const ConfigBuffStatRecord* ConfigBuffStat::GetId(BuffId id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace Vantor
