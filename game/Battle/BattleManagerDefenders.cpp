// BattleManager: the towers' and survivors' set-up from the run's stat sheet.
#include "engine/platform/Format.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"

namespace Vantor {

void BattleManager::SetupTower() {}

void BattleManager::SetupSurvivor() {
    if (!_statsManager) return;
    if (engine::TextMesh* text = _txtSurvivorCount.Get())
        text->SetText(
            engine::Format("{0}/{1}", _statsManager->GetSurvivorCount(), _statsManager->SurvivorLimit()));
}

}  // namespace Vantor
