// Risky-wheel indexes and lookups.
#include "game/Config/ConfigRiskyWheel.h"

#include "engine/platform/Log.h"

namespace Vantor {

// Groups the wheel's slots by event id and by chapter, both as lists because one wheel spans
// several rows. The bad-luck rate is then read from the slots of one event id.
void ConfigRiskyWheel::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", true);
    RebuildIndexByField<int32_t>("Chapter", true);
}

const ConfigRiskyWheel::RecordList* ConfigRiskyWheel::GetListRewardByChapter(int32_t chapter) const {
    return GetRecordsByIndex<int32_t>("Chapter", chapter);
}

const ConfigRiskyWheel::RecordList* ConfigRiskyWheel::GetListRewardById(const std::string& eventId) const {
    return GetRecordsByIndex<std::string>("Id", eventId);
}

float ConfigRiskyWheel::GetBadLuckRate(const std::string& eventId) const {
    const RecordList* rows = GetListRewardById(eventId);
    if (rows == nullptr) {
        engine::Debug::LogError("ConfigRiskyWheel has no rows for id " + eventId);
        return 0.f;
    }
    // The first match wins and rates are not summed: BadLuck slots of 0.2 and 0.3 give 0.2.
    for (const ConfigLuckyWheelRecord* row : *rows)
        if (row->LuckType == LuckType::BadLuck) return row->Rate;
    return 0.f;
}

}  // namespace Vantor
