// Template of the "EquipmentMerge" popup.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor {

// Builds the popup under parent and returns its root.
engine::GameObject* BuildEquipmentMergePopup(engine::Transform* parent);

// Registers "EquipmentMerge" with the popup database.
void RegisterMergeTemplates();

}  // namespace Vantor
