// Templates of the milestone window and the reward grid.
#include "game/Scenes/RewardTemplates.h"

namespace Vantor {

engine::GameObject* BuildMilestoneRewardPopup(engine::Transform*) {
    return nullptr;
}
engine::GameObject* BuildRewardPopup(engine::Transform*) {
    return nullptr;
}
void RegisterRewardTemplates() {}

}  // namespace Vantor
