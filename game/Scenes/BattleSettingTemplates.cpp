// Template of the battle settings popup.
#include "game/Scenes/BattleSettingTemplates.h"

namespace Vantor {

void RegisterBattleSettingTemplates() {}

}  // namespace Vantor
