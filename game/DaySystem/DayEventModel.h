// One planned day of a chapter: its event kind, the drawn event id and how the day strip shows it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/save/Json.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

struct DayEventModel {
    int32_t Day = 0;
    Vantor::EventType EventType{};
    ChoiceEventCatalog Catalog{};  // set for choice events
    std::string EventID;           // the event's table row; empty until the day is reached
    bool IsShow = false;           // shown on the day strip
    bool IsNail = false;           // a milestone day marked on the strip

    VANTOR_JSON_FIELDS(Day, EventType, Catalog, EventID, IsShow, IsNail)
};

}  // namespace Vantor
