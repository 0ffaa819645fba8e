// Templates of the run's result popups.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor {

// "BattleDefeat" (banner skeleton "result_defeat") and "BattleWin" ("result_victory"): banner, the
// four labels, the reward list and the close button. A missing skeleton leaves the banner empty.
engine::GameObject* BuildBattleDefeatPopup(engine::Transform* parent);
engine::GameObject* BuildBattleWinPopup(engine::Transform* parent);

// Registers "BattleDefeat" and "BattleWin" with the popup database.
void RegisterResultTemplates();

}  // namespace Vantor
