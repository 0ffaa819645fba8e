// UIMilestoneRewardItem: one node of the milestone window.
#include "game/UI/Reward/UIMilestoneRewardItem.h"

namespace Vantor {

void UIMilestoneRewardItem::Setup(const ConfigMilestoneRewardRecord*) {}

}  // namespace Vantor
