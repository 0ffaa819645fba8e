// Choice event catalogue: indexes and lookups.
#include "game/Config/ConfigChoiceEvent.h"

#include "engine/platform/Log.h"

namespace Vantor {

// Groups the rows by chapter, then filters a chapter's group by kind or luck class with a linear
// scan. Both filters go through ChapterRows, which logs a chapter without rows, while
// GetListEventByChapter stays silent and suits a caller that only probes.
void ConfigChoiceEvent::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<ChoiceEventCatalog>("Catalog", true);
    RebuildIndexByField<int32_t>("Chapter", true);
}

const ConfigChoiceEvent::RecordList* ConfigChoiceEvent::GetListEventByChapter(int32_t chapter) const {
    return GetRecordsByIndex<int32_t>("Chapter", chapter);
}

const ConfigChoiceEvent::RecordList* ConfigChoiceEvent::ChapterRows(int32_t chapter) const {
    const RecordList* rows = GetListEventByChapter(chapter);
    if (rows == nullptr)
        engine::Debug::LogError("ConfigChoiceEvent: no rows for chapter " + std::to_string(chapter));
    return rows;
}

const ConfigChoiceEventRecord* ConfigChoiceEvent::GetEventByChapterAndCatalog(
    int32_t chapter, ChoiceEventCatalog catalog) const {
    const RecordList* rows = ChapterRows(chapter);
    if (rows == nullptr) return nullptr;
    // The first match in file order wins, so a second row of the same kind in a chapter is not
    // reached here. Finding no match is not logged.
    for (const ConfigChoiceEventRecord* row : *rows)
        if (row->Catalog == catalog) return row;
    return nullptr;
}

std::vector<const ConfigChoiceEventRecord*> ConfigChoiceEvent::GetListEventByTypeAtChapter(
    int32_t chapter, ChoiceEventLuckType type) const {
    // The list is new, but its pointers refer to the table's own rows and must not outlive them.
    std::vector<const ConfigChoiceEventRecord*> result;
    if (const RecordList* rows = ChapterRows(chapter)) {
        for (const ConfigChoiceEventRecord* row : *rows)
            if (row->Type == type) result.push_back(row);
    }
    return result;
}

}  // namespace Vantor
