// One stat change of a run: which stat, and the signed amount as text.
#pragma once

#include <string>
#include <vector>

#include "game/Enums/VantorEnums.h"

namespace Vantor {

struct EventStatRewardModel {
    EventStatsReward StatType = EventStatsReward::EXP;
    // Negative for a cost. Whole for EXP, Food, Gold, SurvivorLimit, SelectedSkill and
    // AllTowerLevelUp; may hold a fraction for the Hp and Atk rates; not read for RandomSkill and
    // RandomSurvivor. Empty when the source held no number.
    std::string NumStr;
};

using EventStatRewardList = std::vector<EventStatRewardModel>;

}  // namespace Vantor
