// DayProgressModel: one checkpoint of the day strip as plain data.
#pragma once

#include <cstdint>

#include "game/Enums/VantorEnums.h"

namespace Vantor {

struct DayProgressModel {
    Vantor::EventType EventType{};
    int32_t Day = 0;
    int32_t NextCheckPointDay = 0;
    bool IsNextToNailDay = false;
};

}  // namespace Vantor
