// Random event table: indexes, lookups and the cached stat changes of a row.
#include "game/Config/ConfigRandomEvent.h"

#include "engine/platform/Log.h"
#include "engine/platform/Number.h"

namespace Vantor {

namespace {

// Turns the stat columns of an event row into a list of changes, and finds event rows by chapter.
// The list is built on the first read and then shared, while both public lookups go through
// ChapterRows, which logs a chapter without rows. Two overloads pick the text form by column type:
// whole numbers are written exactly here, without passing through a float that would round values
// such as 16777217.
void AddIfSet(EventStatRewardList& list, EventStatsReward stat, int32_t value) {
    if (value != 0) list.push_back({stat, std::to_string(value)});
}

void AddIfSet(EventStatRewardList& list, EventStatsReward stat, float value) {
    // Negative amounts are kept, as only zero counts as no change.
    if (value != 0) list.push_back({stat, engine::FormatShortest(value)});
}

}  // namespace

std::shared_ptr<EventStatRewardList> ConfigRandomEventRecord::StatReward() const {
    // Tests the pointer, not the size, so a row with only zero columns keeps its empty list.
    // Columns edited after the first read do not show up until the list is reset.
    if (_statRewards) return _statRewards;
    _statRewards = std::make_shared<EventStatRewardList>();
    EventStatRewardList& list = *_statRewards;
    // The order of these calls is the order of the list. Exp 10 and Gold -5 with the rest 0 give
    // EXP "10", then Gold "-5".
    AddIfSet(list, EventStatsReward::EXP, Exp);
    AddIfSet(list, EventStatsReward::MaxHpRate, MaxHPRate);
    AddIfSet(list, EventStatsReward::HpRate, HPRate);
    AddIfSet(list, EventStatsReward::HpFlat, HPFlat);
    AddIfSet(list, EventStatsReward::AtkRate, ATKRate);
    AddIfSet(list, EventStatsReward::Food, Food);
    AddIfSet(list, EventStatsReward::Gold, Gold);
    AddIfSet(list, EventStatsReward::SelectedSkill, SelectedSkill);
    return _statRewards;
}

// The list is shared with the caller, not copied.
void ConfigRandomEventRecord::SetStatReward(std::shared_ptr<EventStatRewardList> value) {
    _statRewards = std::move(value);
}

void ConfigRandomEvent::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Chapter", true);
    RebuildIndexByField<std::string>("Id", true);
}

const ConfigRandomEvent::RecordList* ConfigRandomEvent::ChapterRows(int32_t chapter) const {
    const RecordList* rows = GetRecordsByIndex<int32_t>("Chapter", chapter);
    if (rows == nullptr)
        engine::Debug::LogError("ConfigRandomEvent: no rows for chapter " + std::to_string(chapter));
    return rows;
}

const ConfigRandomEventRecord* ConfigRandomEvent::GetRandomEventById(int32_t chapter,
                                                                     const std::string& id) const {
    // Searching within the chapter keeps apart rows that use the same id in different chapters.
    const RecordList* rows = ChapterRows(chapter);
    if (rows == nullptr) return nullptr;
    for (const ConfigRandomEventRecord* row : *rows)
        if (row->Id == id) return row;
    return nullptr;
}

std::vector<const ConfigRandomEventRecord*> ConfigRandomEvent::GetListEventByType(
    int32_t chapter, RandomEventLuckType type) const {
    // The new vector belongs to the caller, but the rows it points to still belong to the table.
    std::vector<const ConfigRandomEventRecord*> result;
    if (const RecordList* rows = ChapterRows(chapter)) {
        for (const ConfigRandomEventRecord* row : *rows)
            if (row->Type == type) result.push_back(row);
    }
    return result;
}

}  // namespace Vantor
