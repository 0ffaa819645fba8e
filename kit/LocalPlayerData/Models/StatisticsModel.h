// The statistic record: whole number by statistic name, in the order the names were first stored.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Tarnel {

class StatisticsModel : public LocalBaseModel {
  public:
    tsl::ordered_map<std::string, int32_t> Statistics;

    // Sets values below zero to 0 and names them in `cleared`. Name + "Time" entries hold the low
    // 32 bits of a UTC clock, which read negative from 2038 on: they are kept as stored.
    void ClearInvalidAmounts(std::vector<std::string>& cleared) {
        for (auto it = Statistics.begin(); it != Statistics.end(); ++it) {
            const std::string& name = it->first;
            const bool isTime = name.size() >= 4 && name.compare(name.size() - 4, 4, "Time") == 0;
            if (it->second >= 0 || isTime) continue;
            it.value() = 0;
            cleared.push_back(it->first);
        }
    }

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, Statistics)
};

}  // namespace Tarnel
