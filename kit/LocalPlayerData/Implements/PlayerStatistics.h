// The statistic store: whole numbers by name under the key "Statistic".
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/LocalPlayerData/Define.h"
#include "kit/LocalPlayerData/Models/StatisticsModel.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace Tarnel {

class PlayerStatistics : public PlayerBase<StatisticsModel> {
  public:
    PlayerStatistics() : PlayerBase("Statistic") {}

    // 0 for a name never stored.
    int32_t GetStatistic(const std::string& name) const;
    // Each listed name (once) with its value or 0, in list order.
    tsl::ordered_map<std::string, int32_t> GetStatistics(const std::vector<std::string>& lstNames) const;

    // Sets one value and saves.
    void UpdateStatistic(const StatisticUpdateData& data);
    // Sets every value in list order, with Name + "Time" = the UTC seconds now (low 32 bits) when
    // hasTime, and saves once; an empty list does nothing.
    void UpdateStatistic(const std::vector<StatisticUpdateData>& lst, bool hasTime);

  private:
    bool Loaded(const char* what) const;
};

}  // namespace Tarnel
