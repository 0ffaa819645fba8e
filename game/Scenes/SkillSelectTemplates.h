// Template of the level-up skill choice popup.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor {

// "SkillSelect": a caption over three cards (rarity background, icon on its rarity background, name,
// description), each a button that takes the choice. It closes only through a choice.
engine::GameObject* BuildSkillSelectPopup(engine::Transform* parent);

// Registers "SkillSelect" with the popup database.
void RegisterSkillSelectTemplates();

}  // namespace Vantor
