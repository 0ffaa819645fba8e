// Battle-by-day table index, lookups and the battle pool split.
#include "game/Config/ConfigBattleByDay.h"

#include "engine/platform/Log.h"
#include "framework/Utils/ZunUtils.h"

namespace Vantor {

// Serves a chapter's day by its position in the chapter's group of rows, and splits a row's battle
// pool into names. The split is done anew on each call, so a caller that needs it often should
// keep the result.
std::vector<std::string> ConfigBattleByDayRecord::GetListBattlePool() const {
    return Orvik::ZunUtils::ParseStringToList(BattlePool, ';');
}

void ConfigBattleByDay::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Chapter", true);
}

const ConfigBattleByDay::RecordList* ConfigBattleByDay::GetListDays(int32_t chapter) const {
    return GetRecordsByIndex<int32_t>("Chapter", chapter);
}

const ConfigBattleByDayRecord* ConfigBattleByDay::GetDayOfChapter(int32_t chapter, int32_t day) const {
    const RecordList* days = GetListDays(chapter);
    if (days == nullptr || day < 1 || static_cast<size_t>(day) > days->size()) {
        engine::Debug::LogError("ConfigBattleByDay: chapter " + std::to_string(chapter) + " has no day " +
                                std::to_string(day));
        return nullptr;
    }
    // Position decides: if a chapter's second row were removed from the table, day 2 would get the
    // row that used to serve day 3.
    return (*days)[static_cast<size_t>(day) - 1];
}

}  // namespace Vantor
