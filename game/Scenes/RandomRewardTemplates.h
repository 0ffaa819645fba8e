// Template of the random skill or survivor popup.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor {

// "RandomSkillSurvivor": a caption over a tall result card (rarity background, icon, name, description),
// the masked window at the top of the card where the icons roll, and a close button. It closes only
// through that button.
engine::GameObject* BuildRandomSkillSurvivorPopup(engine::Transform* parent);

// Registers "RandomSkillSurvivor" with the popup database.
void RegisterRandomRewardTemplates();

}  // namespace Vantor
