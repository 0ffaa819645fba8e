// Chapter plan table: index, lookup and the parsed event list of a row.
#include "game/Config/ConfigChapterDay.h"

#include <string_view>

#include "game/VantorUtils.h"

namespace Vantor {

const std::vector<EventType>& ConfigChapterDayRecord::ListEvents() const {
    if (_listEvents) return *_listEvents;
    std::vector<EventType>& events = _listEvents.emplace();
    std::string_view rest = Events;
    while (true) {
        const size_t cut = rest.find(';');
        const EventType type = VantorUtils::ParseEnum<EventType>(rest.substr(0, cut));
        if (type != EventType::None) events.push_back(type);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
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
