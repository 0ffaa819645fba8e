// BattleManager: battle days wave by wave, kill accounting, the shelter's hits and staged battles.
#include <algorithm>

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/task/Waits.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Shelter.h"
#include "game/Battle/SpawnMachine.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigEnemy.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"

namespace Vantor {

namespace {

// Battles run as waves whose progress is two counters, _killedEnemy against _totalEnemy. Play or
// PlayCPI installs the kill handler and starts the first wave's coroutine; after that, kills
// reported through OnEnemyKilled drive the battle, each completed count starting the next wave or
// ending combat. In normal battles a failed spawn can complete a wave too, and the last wave leads
// to BattleWin. Staged battles share the counters and the combat flag but keep their own wave list
// and index.
constexpr int64_t kNormalSpawnStepMs = 100;
constexpr int64_t kStagedSpawnStepMs = 5;

}  // namespace

Shelter* BattleManager::Shelter() const {
    return _shelter.Get();
}

SpawnMachine* BattleManager::GetSpawnMachine() const {
    return _spawnMachine.Get();
}

void BattleManager::Play(const std::string& battleId, int32_t chapter, int32_t day, bool hardRate) {
    _battleState = BattleState::Waiting;
    // Comes before PlayWave, so the first enemy spawns with this day's scales already in place.
    SetupEnvironmentScale(chapter, day, hardRate);
    _onKilled = [this](EnemyId id) { NormalEnemyKilled(id); };
    SetCameraBattleDay().Forget();
    _battleId = battleId;
    SetupShelter(chapter);
    SetupHero();
    SetupTower();
    SetupSurvivor();
    SetupMainTower();

    _lstWaves.clear();
    const ConfigBattle* table = ConfigManager::Battle();
    if (const auto* waves = table ? table->GetLstWaveOfBattle(battleId) : nullptr)
        for (const ConfigBattleRecord* row : *waves)
            if (row) _lstWaves.push_back(*row);
    if (_lstWaves.empty()) engine::Debug::LogError("Battle \"" + battleId + "\" has no waves");
    _waveIndex = 0;
    // Must change before PlayWave below, which copies the new number; a spawning routine still
    // waiting holds the old one and stops at its next check.
    ++_playCount;  // the spawning of an earlier battle stops
    if (OnWaveChange) OnWaveChange(0, TotalWave());
    PlayWave().Forget();
    // A battle whose waves could spawn nobody has already ended inside its first wave.
    if (_battleState != BattleState::Waiting) return;
    if (Vantor::Shelter* shelter = Shelter()) shelter->EnableHealthBar(true);
    // Set only past the return above: WaveCleared has already cleared the flag for a battle that
    // ended at once, and setting it again would leave attackers running with no wave to fight.
    _inCombat = true;
}

engine::Task<void> BattleManager::PlayWave() {
    _killedEnemy = 0;
    if (_waveIndex < 0 || _waveIndex >= TotalWave()) co_return;
    // A copy, because Play may refill _lstWaves while this routine waits between spawns.
    const ConfigBattleRecord wave = _lstWaves[static_cast<size_t>(_waveIndex)];
    // The whole wave is counted before anyone spawns, so early kills cannot clear it while others
    // are still to come. Negative quantities count as none, as in the loops below: 10, 2 and -1
    // give 12.
    _totalEnemy =
        std::max(0, wave.NormalQuantity) + std::max(0, wave.EliteQuantity) + std::max(0, wave.BossQuantity);
    if (_totalEnemy == 0) {
        // A wave of nobody is cleared at once rather than never.
        engine::Debug::LogError("Battle \"" + wave.Battle + "\" has a wave without enemies");
        WaveCleared();
        co_return;
    }
    engine::Ref<BattleManager> self(this);
    const int64_t play = _playCount;
    const auto normals = Orvik::ZunUtils::ParseStringToList(wave.NormalIds);
    for (int32_t i = 0; i < wave.NormalQuantity; ++i) {
        if (!SpawnOrDrop(normals)) co_return;
        co_await engine::DelayWallClock(kNormalSpawnStepMs);
        // self is tested first, since reading _playCount through a destroyed manager would be
        // invalid. The wait also follows the last normal enemy, so after 10 normals the elites
        // come at least a second after the start.
        if (!self || self->_playCount != play) co_return;
    }
    const auto elites = Orvik::ZunUtils::ParseStringToList(wave.EliteIds);
    const auto bosses = Orvik::ZunUtils::ParseStringToList(wave.BossIds);
    // Elites and bosses spawn without waits, so the check after the last wait still holds for both
    // loops.
    for (int32_t i = 0; i < wave.EliteQuantity; ++i)
        if (!SpawnOrDrop(elites)) co_return;
    for (int32_t i = 0; i < wave.BossQuantity; ++i)
        if (!SpawnOrDrop(bosses)) co_return;
}

// An enemy that cannot be spawned (bad data, reported by the spawner) leaves the wave's count, so the
// wave can still be cleared; false once that clears the wave (its routine then stops).
bool BattleManager::SpawnOrDrop(const std::vector<std::string>& names) {
    SpawnMachine* spawner = GetSpawnMachine();
    if (spawner && spawner->RandomEnemy(names)) return true;
    --_totalEnemy;
    // With 3 planned and 2 killed, a failed last spawn lowers the total to 2 and clears the wave
    // here, as no further kill would come to do it. If the first spawn fails with none killed, 0
    // is below 2 and spawning goes on.
    if (_killedEnemy < _totalEnemy || _battleState != BattleState::Waiting) return true;
    WaveCleared();
    return false;
}

void BattleManager::OnEnemyKilled(EnemyId enemyId) {
    if (_onKilled) _onKilled(enemyId);
}

void BattleManager::NormalEnemyKilled(EnemyId enemyId) {
    // Counted before the state check, so kills after a win or defeat still show in KilledEnemy.
    ++_killedEnemy;
    // A finished battle (won or lost) gives nothing more and plays no further wave.
    if (_battleState != BattleState::Waiting) return;
    const ConfigEnemy* enemies = ConfigManager::Enemy();
    if (const ConfigEnemyRecord* row = enemies ? enemies->GetById(enemyId) : nullptr) {
        UpdateStat({EventStatsReward::EXP, std::to_string(row->Exp)});
        UpdateStat({EventStatsReward::Gold, std::to_string(row->Gold)});
    } else {
        engine::Debug::LogError("No ConfigEnemy row for a killed " + engine::EnumName(enemyId));
    }
    // A level-up choice may have ended the battle.
    if (_battleState != BattleState::Waiting) return;
    if (_killedEnemy < _totalEnemy) return;
    WaveCleared();
}

void BattleManager::WaveCleared() {
    // The index of the next wave is also the number of waves cleared, which is what OnWaveChange
    // receives: after the first of three waves it reports 1 of 3.
    ++_waveIndex;
    if (_waveIndex < TotalWave()) {
        PlayWave().Forget();
    } else {
        if (Vantor::Shelter* shelter = Shelter()) shelter->EnableHealthBar(false);
        // Ends the attack cycles of attackers, which act only in combat. BattleWin then changes
        // the state only if it is still Waiting.
        _inCombat = false;
        SetCameraNormalDay().Forget();
        BattleWin();
        if (auto* data = PlayerDataManager::GetReady(); data && data->SaveData)
            data->SaveData->SetUseSaveData(false);
    }
    if (OnWaveChange) OnWaveChange(_waveIndex, TotalWave());
}

void BattleManager::OnShelterTakeDamage(DamageValue damageValue) {
    Vantor::Shelter* shelter = Shelter();
    if (!shelter) return;
    shelter->TakeDamage(damageValue, engine::Vector3::zero());
    // Sends the clamped value to the sheet's listeners without storing it: a shelter at -3 is
    // reported as 0.
    if (_statsManager)
        _statsManager->OnHpChange.Invoke(static_cast<float>(std::max(0.0, shelter->GetRemainHp())),
                                         static_cast<float>(shelter->GetMaxHP()));
}

// ---- staged battles ----

void BattleManager::PlayCPI(std::shared_ptr<StatsManager> sheet, std::vector<CPIEnemyWave> waves,
                            int32_t chapter) {
    _lstCPIWaves = std::move(waves);
    _cpiWaveIndex = 0;
    _inCombat = true;
    InitStatManager(std::move(sheet), chapter);
    // Replaces the handler of a normal battle, so staged kills skip the EXP and gold of
    // NormalEnemyKilled.
    _onKilled = [this](EnemyId id) { CPIEnemyKilled(id); };
    if (!_lstCPIWaves.empty()) PlayCPIWave(_lstCPIWaves.front()).Forget();
    if (Vantor::Shelter* shelter = Shelter()) shelter->EnableHealthBar(true);
}

// The wave is taken by value because the coroutine goes on reading its items after waits, when the
// caller's list may have been replaced.
engine::Task<void> BattleManager::PlayCPIWave(CPIEnemyWave wave) {
    _totalEnemy = 0;
    _killedEnemy = 0;
    engine::Ref<BattleManager> self(this);
    for (const CPIEnemyWaveItem& item : wave.LstItems) {
        for (int32_t i = 0; i < item.Count; ++i) {
            if (SpawnMachine* spawner = self->GetSpawnMachine()) spawner->Create(item.Id);
            ++self->_totalEnemy;
            co_await engine::DelayWallClock(kStagedSpawnStepMs);
            if (!self) co_return;
        }
    }
}

void BattleManager::CPIEnemyKilled(EnemyId) {
    ++_killedEnemy;
    if (_killedEnemy < _totalEnemy) return;
    ++_cpiWaveIndex;
    // With two staged waves, the first clear makes the index 1 and starts the second; the next
    // makes it 2 and ends combat.
    if (_cpiWaveIndex < static_cast<int32_t>(_lstCPIWaves.size())) {
        PlayCPIWave(_lstCPIWaves[static_cast<size_t>(_cpiWaveIndex)]).Forget();
    } else {
        if (Vantor::Shelter* shelter = Shelter()) shelter->EnableHealthBar(false);
        _inCombat = false;
    }
}

}  // namespace Vantor
