// Food-consumption index and positional lookup.
#include "game/Config/ConfigFoodConsume.h"

#include <string>

#include "engine/platform/Log.h"

namespace Vantor {

// Finds the food row for a chapter and survivor count by position: the chapter index gives a list
// and the count is the offset into it, so row order in the data decides the result. The lenient
// lookup handles only counts past the end and leaves the rest to the strict one, which logs
// failures.
void ConfigFoodConsume::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Chapter", true);
}

const ConfigFoodConsumeRecord* ConfigFoodConsume::GetByChapterAndCount(int32_t chapter,
                                                                       int32_t survivorCount) const {
    const RecordList* rows = GetRecordsByIndex<int32_t>("Chapter", chapter);
    if (rows == nullptr || survivorCount < 0 || static_cast<size_t>(survivorCount) >= rows->size()) {
        engine::Debug::LogError("ConfigFoodConsume has no row for chapter " + std::to_string(chapter) +
                                " and survivor count " + std::to_string(survivorCount));
        return nullptr;
    }
    return (*rows)[static_cast<size_t>(survivorCount)];
}

const ConfigFoodConsumeRecord* ConfigFoodConsume::GetByChapterAndCountOrLast(int32_t chapter,
                                                                             int32_t survivorCount) const {
    const RecordList* rows = GetRecordsByIndex<int32_t>("Chapter", chapter);
    // Without the test for a negative count, -1 would become a huge size_t and get the last row
    // instead of the logged error. With 4 rows, counts 3 and 6 both give the row at index 3.
    if (rows != nullptr && !rows->empty() && survivorCount >= 0 &&
        static_cast<size_t>(survivorCount) >= rows->size())
        return rows->back();
    return GetByChapterAndCount(chapter, survivorCount);
}

}  // namespace Vantor
