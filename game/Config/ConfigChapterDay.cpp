// Chapter plan table: index, lookup and the parsed event list of a row.
#include "game/Config/ConfigChapterDay.h"

#include <string_view>

#include "engine/platform/TextSplit.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Gives a chapter's plan rows and turns each row's event text into a typed list on demand. A list
// stored by SetListEvents before the first read is returned as it is, and the text is then never
// parsed.
const std::vector<EventType>& ConfigChapterDayRecord::ListEvents() const {
    // Tests presence, not size, so an empty result is also kept and not parsed again.
    if (_listEvents) return *_listEvents;
    std::vector<EventType>& events = _listEvents.emplace();
    for (std::string_view piece : engine::SplitKeepEmpty(Events, ';')) {
        const EventType type = VantorUtils::ParseEnum<EventType>(piece);
        if (type != EventType::None) events.push_back(type);
    }
    return events;
}

void ConfigChapterDayRecord::SetListEvents(std::vector<EventType> value) {
    _listEvents = std::move(value);
}

void ConfigChapterDay::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Chapter", true);
}

const ConfigChapterDay::RecordList* ConfigChapterDay::GetListDays(int32_t chapter) const {
    return GetRecordsByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
