// Templates of the milestone window and the reward grid.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor {

// Reward cells per row of the "Reward" popup.
inline constexpr int kRewardCellsPerRow = 5;

engine::GameObject* BuildMilestoneRewardPopup(engine::Transform* parent);
engine::GameObject* BuildRewardPopup(engine::Transform* parent);

// Registers "MilestoneReward" and "Reward" with the popup database, and makes
// PlayerMilestoneReward::ShowRewardPopup open "Reward" with the granted items.
void RegisterRewardTemplates();

}  // namespace Vantor
