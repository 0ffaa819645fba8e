// Event skill buff table index and lookup.
#include "game/Config/ConfigEventSkillBuff.h"

namespace Vantor {

void ConfigEventSkillBuff::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<EventBuffId>("Id", false);
}

const ConfigEventSkillBuffRecord* ConfigEventSkillBuff::GetById(EventBuffId id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace Vantor
