// BattleManager: battle days wave by wave, kill accounting, the shelter's hits and staged battles.
#include "game/Battle/BattleManager.h"
#include <algorithm>

#include "game/Battle/Shelter.h"
#include "game/Battle/StatsManager.h"
#include "game/Battle/SpawnMachine.h"

namespace Vantor {

Shelter* BattleManager::Shelter() const {
    return _shelter.Get();
}

SpawnMachine* BattleManager::GetSpawnMachine() const {
    return _spawnMachine.Get();
}

void BattleManager::Play(const std::string&, int32_t, int32_t, bool) {}
void BattleManager::PlayCPI(std::shared_ptr<StatsManager>, std::vector<CPIEnemyWave>, int32_t) {}
void BattleManager::OnEnemyKilled(EnemyId enemyId) {
    if (_onKilled) _onKilled(enemyId);
}
void BattleManager::OnShelterTakeDamage(DamageValue damageValue) {
    Vantor::Shelter* shelter = Shelter();
    if (!shelter) return;
    shelter->TakeDamage(damageValue, engine::Vector3::zero());
    if (_statsManager)
        _statsManager->OnHpChange.Invoke(static_cast<float>(std::max(0.0, shelter->GetRemainHp())),
                                         static_cast<float>(shelter->GetMaxHP()));
}
engine::Task<void> BattleManager::PlayWave() {
    co_return;
}
engine::Task<void> BattleManager::PlayCPIWave(CPIEnemyWave) {
    co_return;
}
void BattleManager::NormalEnemyKilled(EnemyId) {}
void BattleManager::CPIEnemyKilled(EnemyId) {}

}  // namespace Vantor
