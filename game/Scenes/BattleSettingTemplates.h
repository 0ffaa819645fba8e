// Template of the battle settings popup.
#pragma once

namespace Vantor {

// Registers "BattleSetting" with the popup database.
void RegisterBattleSettingTemplates();

}  // namespace Vantor
