// Template of the Adventure tab popup.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor {

// The tab popup "Adventure" under parent: chapter title, longest-survived line, start button with its
// cost and energy icon, milestone button with its day and badge. The middle is left free for the
// scene's chapter banner. Returns the popup's root.
engine::GameObject* BuildAdventurePopup(engine::Transform* parent);

// Registers "Adventure" with the popup database.
void RegisterAdventureTemplates();

}  // namespace Vantor
