// Action-option index and lookup.
#include "game/Config/ConfigActionOption.h"

namespace Vantor {

// Indexes rows by Id for GetById; both must pass the same field name and key type to find
// anything.
void ConfigActionOption::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
}

const ConfigActionOptionRecord* ConfigActionOption::GetById(const std::string& id) const {
    return GetRecordByIndex<std::string>("Id", id);
}

}  // namespace Vantor
