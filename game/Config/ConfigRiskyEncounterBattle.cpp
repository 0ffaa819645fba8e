// RiskyEncounterBattle event table: indexes and lookups.
#include "game/Config/ConfigRiskyEncounterBattle.h"

#include "game/VantorUtils.h"

namespace Vantor {

// Joins the three reward cells into one stat text for the shared parser, and finds events by id or
// chapter. Positions count only filled cells: with Reward2 empty the text has ";;" in the middle,
// and the entry of Reward3 comes second.
EventStatRewardList ConfigRiskyEncounterBattleRecord::GetListReward() const {
    return VantorUtils::ConvertStringToListStat(Reward1 + ";" + Reward2 + ";" + Reward3);
}

void ConfigRiskyEncounterBattle::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigRiskyEncounterBattleRecord* ConfigRiskyEncounterBattle::GetById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigRiskyEncounterBattleRecord* ConfigRiskyEncounterBattle::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
