// Battle-reward indexes, positional lookup and reward string.
#include "game/Config/ConfigBattleReward.h"

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"

namespace Vantor {

// Picks the row for a chapter and day by position within the chapter's group, and writes a row out
// as one reward string.
std::string ConfigBattleRewardRecord::GetListStringReward() const {
    // Placeholders follow argument order, so the two lists must change together. Gold 10 to 20,
    // material 1 to 3, chapter 2, one equipment and energy 5 give
    // "Gold:10_20;EnhanceMat:1_3;equipR_None_BattleChapter2:1;Energy:5".
    return engine::Format("Gold:{0}_{1};EnhanceMat:{2}_{3};equipR_None_BattleChapter{4}:{5};Energy:{6}",
                          MinGold, MaxGold, MinMaterial, MaxMaterial, Chapter, RandomEquipment, Energy);
}

void ConfigBattleReward::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Day", true);
    RebuildIndexByField<int32_t>("Chapter", true);
}

const ConfigBattleRewardRecord* ConfigBattleReward::GetRecordByDayAndChapter(int32_t chapter,
                                                                             int32_t day) const {
    const RecordList* rows = GetRecordsByIndex<int32_t>("Chapter", chapter);
    // The null test must come first, because the last test reads the list's size.
    if (rows == nullptr || day < 1 || static_cast<size_t>(day) > rows->size()) {
        engine::Debug::LogError("ConfigBattleReward has no row for chapter " + std::to_string(chapter) +
                                " and day " + std::to_string(day));
        return nullptr;
    }
    return (*rows)[static_cast<size_t>(day - 1)];
}

}  // namespace Vantor
