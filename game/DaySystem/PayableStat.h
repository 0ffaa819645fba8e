// PayableStat: the part of a stat change that the run can pay, so what a line or a prize shows is what
// is applied.
#pragma once

#include "game/DaySystem/EventStatRewardModel.h"

namespace Vantor {

// `stat` with a loss of food, gold, experience or flat hit points cut to what the run holds (the battle's
// stat sheet, the player's gold); every other change, a gain, or a number that does not read comes back
// unchanged. Without a bound sheet or ready player stores the change is unchanged too (applying it is
// then refused and logged).
EventStatRewardModel PayableStat(const EventStatRewardModel& stat);

// Whether `stat` changes nothing: its number reads as 0.
bool IsNoChange(const EventStatRewardModel& stat);

}  // namespace Vantor
