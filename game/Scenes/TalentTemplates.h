// Template of the "Talent" tab popup.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor {

// Builds the popup under parent and returns its root.
engine::GameObject* BuildTalentPopup(engine::Transform* parent);

// Registers "Talent" with the popup database.
void RegisterTalentTemplates();

}  // namespace Vantor
