// EncounterBattle event table: indexes and lookups.
#include "game/Config/ConfigEncounterBattle.h"

namespace Vantor {

// Looks up encounter rows by event id or by chapter. The field name and key type a lookup passes
// are those under which RebuildIndex registered the index, so change both together.
void ConfigEncounterBattle::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigEncounterBattleRecord* ConfigEncounterBattle::GetById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigEncounterBattleRecord* ConfigEncounterBattle::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
