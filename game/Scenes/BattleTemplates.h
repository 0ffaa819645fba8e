// The "Battle" popup template: the run screen with its top bar (day strip, wave counter), HUD bar, gold
// bar, pause and banner buttons, the bottom panel with the dialog feed, and the run's day loop.
#pragma once

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Vantor {

class UIDayProgress;

// Builds the popup under `parent` (the popup layer); registered as "Battle".
engine::GameObject* BuildBattlePopup(engine::Transform* parent);

// Fills `strip` (a component on the stretched rectangle `rt`) with the day strip's parts: plate,
// viewport with its checkpoint row, and the next-nail box.
void BuildDayProgress(engine::RectTransform* rt, UIDayProgress* strip);

// Registers "Battle" with the popup database (idempotent).
void RegisterBattleTemplates();

}  // namespace Vantor
