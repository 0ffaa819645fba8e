// Talent indexes and lookups.
#include "game/Config/ConfigTalent.h"

#include "engine/platform/Format.h"

namespace Vantor {

// Indexes talents by Id for one exact level and by Type for the list of rows a talent has.
void ConfigTalent::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<TalentType>("Type", true);
}

const ConfigTalentRecord* ConfigTalent::GetByTypeAndLevel(TalentType type, int32_t level) const {
    // Level 3 looks up the id ending in "_3"; the Level column itself is not compared.
    return GetRecordByIndex<std::string>("Id", engine::Format("{0}_{1}", type, level));
}

const ConfigTalent::RecordList* ConfigTalent::GetLstByType(TalentType type) const {
    return GetRecordsByIndex<TalentType>("Type", type);
}

}  // namespace Vantor
