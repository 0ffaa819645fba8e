// Template of the lucky wheel popup.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor {

// The "LuckyWheel" popup's objects under `parent`; its root.
engine::GameObject* BuildLuckyWheelPopup(engine::Transform* parent);
// Registers "LuckyWheel" with the popup database.
void RegisterLuckyWheelTemplates();

}  // namespace Vantor
