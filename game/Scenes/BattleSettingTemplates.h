// Template of the battle settings popup.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor {

// "BattleSetting": a caption, the sound switch ("BtnSound": a speaker on green while sound plays, a
// crossed one on grey while muted) and the quit button ("BtnHome"); the X, a tap outside and the back
// button close it.
engine::GameObject* BuildBattleSettingPopup(engine::Transform* parent);

// Registers "BattleSetting" with the popup database.
void RegisterBattleSettingTemplates();

}  // namespace Vantor
