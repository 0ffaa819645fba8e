// BattleManager: placeholder bodies, replaced by the battle manager.
#include "game/Battle/BattleManager.h"

#include "engine/task/Waits.h"
#include "game/Battle/StatsManager.h"

namespace Vantor {

void BattleManager::InitStatManager(std::shared_ptr<StatsManager> sheet, int32_t) { _statsManager = std::move(sheet); }
void BattleManager::SetupShelter(int32_t) {}
void BattleManager::SetupHero() {}
void BattleManager::SetupTower() {}
void BattleManager::SetupSurvivor() {}
void BattleManager::SetupMainTower() {}
void BattleManager::BattleWin() { _battleState = BattleState::Win; }
void BattleManager::BattleLose() {
    if (_battleState == BattleState::Waiting) _battleState = BattleState::Lose;
}
void BattleManager::WaitingBattle() { _battleState = BattleState::Waiting; }
engine::Task<bool> BattleManager::ListeningBattleResult() {
    while (_battleState == BattleState::Waiting) co_await engine::NextFrame();
    co_return _battleState == BattleState::Win;
}
void BattleManager::MoveToShowEventBannerPos() {}
void BattleManager::MoveToHideEventBannerPos() {}
void BattleManager::OnDisable() {}

}  // namespace Vantor
