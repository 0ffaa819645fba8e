// Survivor passive table index and lookup.
#include "game/Config/ConfigSurvivorPassive.h"

namespace Vantor {

void ConfigSurvivorPassive::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
}

const ConfigSurvivorPassiveRecord* ConfigSurvivorPassive::GetById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace Vantor
