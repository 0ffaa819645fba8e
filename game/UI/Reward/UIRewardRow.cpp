// UIRewardRow: one row of the reward grid.
#include "game/UI/Reward/UIRewardRow.h"

namespace Vantor {

void UIRewardRow::Setup(int) {}

}  // namespace Vantor
