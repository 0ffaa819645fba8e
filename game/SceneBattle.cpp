// SceneBattle: the entry component of scene_battle.
#include "game/SceneBattle.h"

#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Analytics/VantorAnalyticsManager.h"
#include "game/UI/Battle/UIBattlePopup.h"

namespace Vantor {

void SceneBattle::Start() {
    VantorAnalyticsManager::GameplayStarted();
    Orvik::UIManager::ShowPopup<UIBattlePopup>();
}

}  // namespace Vantor
