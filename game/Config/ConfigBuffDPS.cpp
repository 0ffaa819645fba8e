// Damage-over-time buff table index and lookup.
#include "game/Config/ConfigBuffDPS.h"

namespace Vantor {

void ConfigBuffDPS::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<BuffId>("Id", false);
}

const ConfigBuffDPSRecord* ConfigBuffDPS::GetId(BuffId id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace Vantor
