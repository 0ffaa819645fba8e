// The statistic record: whole number by statistic name, in the order the names were first stored.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>

#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Tarnel {

class StatisticsModel : public LocalBaseModel {
  public:
    tsl::ordered_map<std::string, int32_t> Statistics;

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, Statistics)
};

}  // namespace Tarnel
