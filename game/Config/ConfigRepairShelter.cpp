// RepairShelter event table: indexes and lookups.
#include "game/Config/ConfigRepairShelter.h"

namespace Vantor {

// Finds a shelter repair event by its id or by its chapter, through two single-row indexes built
// here. The names "Id" and "Chapter" must match those used in the lookups below.
void ConfigRepairShelter::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigRepairShelterRecord* ConfigRepairShelter::GetById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigRepairShelterRecord* ConfigRepairShelter::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
