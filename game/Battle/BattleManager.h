// BattleManager: the battle scene's manager of the fight at the shelter. It binds the run's stat sheet
// to the field, applies the run's stat changes, sets the enemy scale of a battle day, holds the battle's
// state and pause flag, moves and zooms the battle camera, and reports each battle's result.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/task/Task.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "game/Battle/CPIEnemyWave.h"
#include "game/Battle/DamageValue.h"
#include "game/Config/ConfigBattle.h"
#include "game/DaySystem/EventStatRewardModel.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class BattleObject;
class Hero;
class NPC;
class Shelter;
class SpawnMachine;
class StatsManager;
class SurvivorLocation;
class TowerLocation;
class ZombieEnvironmentSound;

class BattleManager : public Orvik::ManualSingletonMono<BattleManager> {
  public:
    BattleManager() = default;
    BattleManager(const BattleManager&) = default;

    // Scene-set.
    engine::Ref<SpawnMachine> _spawnMachine;
    engine::Ref<Vantor::Shelter> _shelter;
    engine::Ref<Vantor::Hero> _hero;
    // The four tower places in TowerId order: the index is the tower index of the stored levels.
    std::vector<engine::Ref<TowerLocation>> _lstTowers;
    std::vector<engine::Ref<SurvivorLocation>> _lstSurvivorLocation;
    engine::Ref<engine::TextMesh> _txtSurvivorCount;  // "{0}/{1}" recruited / limit
    engine::Ref<ZombieEnvironmentSound> _zombieEnvSound;
    engine::Ref<engine::Camera> _camera;
    engine::Vector3 _showEventBannerPos{};
    engine::Vector3 _hideEventBannerPos{};
    engine::Vector3 _npcCameraPos{};
    float _timeMovePos = 0.25f;  // seconds
    engine::Vector3 _posNPCAppear{};
    engine::Vector3 _posNPCTarget{};
    engine::Ref<NPC> _npc;  // the visitor, inactive between visits; may be absent

    // While true battle objects are not ticked. One plain flag: whoever clears it resumes.
    bool Pause = false;
    // (cleared waves, total waves): at battle start and after each cleared wave.
    std::function<void(int32_t, int32_t)> OnWaveChange;

    engine::Camera* Cam() const { return _camera.Get(); }
    Vantor::Shelter* Shelter() const;
    Vantor::SpawnMachine* GetSpawnMachine() const;
    Vantor::Hero* Hero() const;
    const std::vector<engine::Ref<TowerLocation>>& LstTowerLocation() const { return _lstTowers; }
    const std::vector<engine::Ref<SurvivorLocation>>& LstSurvivorLocation() const {
        return _lstSurvivorLocation;
    }
    int32_t TotalWave() const { return static_cast<int32_t>(_lstWaves.size()); }
    int32_t WaveIndex() const { return _waveIndex; }
    int32_t TotalEnemy() const { return _totalEnemy; }
    int32_t KilledEnemy() const { return _killedEnemy; }
    const std::shared_ptr<StatsManager>& GetStatsManager() const { return _statsManager; }
    Vantor::BattleState BattleState() const { return _battleState; }
    const std::string& BattleId() const { return _battleId; }
    bool InCombat() const { return _inCombat; }
    // Whether the scene's battle manager exists and is in combat.
    static bool IsInCombat() { return IsInstanceValid() && Instance()->InCombat(); }

    // Binds the run's sheet and sets the field up from it.
    void InitStatManager(std::shared_ptr<StatsManager> sheet, int32_t chapter);
    void SetupShelter(int32_t chapter);
    void SetupHero();
    void SetupTower();
    void SetupSurvivor();
    void SetupMainTower();

    // Starts a battle day: scales, field set-up, the first wave (its first enemy at once).
    void Play(const std::string& battleId, int32_t chapter, int32_t day, bool hardRate);
    // A staged battle of the capture scenes: no rewards, never won or lost.
    void PlayCPI(std::shared_ptr<StatsManager> sheet, std::vector<CPIEnemyWave> waves, int32_t chapter);
    // An enemy's death, whichever routine spawned it: forwards to the kill handler of the battle kind.
    void OnEnemyKilled(EnemyId enemyId);
    // An enemy's blow: the shelter takes it and the sheet reports the shelter's hit points (not below 0).
    void OnShelterTakeDamage(DamageValue damageValue);

    // Both act only while the battle is Waiting (a kill after a defeat cannot turn it into a win).
    void BattleWin();
    void BattleLose();
    void WaitingBattle();
    // Checks once a frame; true for a win, false for a defeat.
    engine::Task<bool> ListeningBattleResult();

    // A visitor walks in (camera toward it) or out. Without a visitor in the scene, or while a visitor
    // move runs, both complete at once.
    engine::Task<void> SetupNPCAppear(NPCId npc);
    engine::Task<void> SetupNPCLeaving();
    bool NPCIsMoving() const { return _npcIsMoving; }

    void MoveToShowEventBannerPos();
    void MoveToHideEventBannerPos();

    // Camera zooms by scaled frame time; each ends at once when the camera already has its target size,
    // else eases toward it for its duration (ending close to it). The visitor zooms also move the camera.
    engine::Task<void> SetCameraBattleDay();  // size 9 in 0.3 s
    engine::Task<void> SetCameraNormalDay();  // size 7 in 0.3 s
    engine::Task<void> SetCameraNPCAppear();  // size 6.5 in 0.4 s, toward _npcCameraPos
    engine::Task<void> SetCameraNPCLeave();   // size 7 in 0.4 s, toward the camera's home (zero)

    // The EnvironmentScale of the day's ConfigBattleByDay row, from its hard or normal columns; without
    // a row (or without the scale in the scene) the scales keep their values.
    void SetupEnvironmentScale(int32_t chapter, int32_t day, bool hardRate);

    // Battle objects register while enabled; the manager is their only per-frame driver.
    void AddObject(BattleObject* object);
    void RemoveObject(BattleObject* object);

    // Applies one stat change of a day event, prize or kill to the run. False when nothing was applied:
    // a refused charge (food or gold beyond the store, a survivor limit below the recruits), or, with an
    // error line, a number that does not read or would take its stat out of range, or no bound sheet.
    bool UpdateStat(const EventStatRewardModel& stat);
    // Each entry in order, results ignored; stops at an entry whose number does not read and once the
    // run has stopped (a loss that ended the run leaves the rest unapplied).
    void UpdateListStat(const EventStatRewardList& stats);

    // The frame tick: every registered battle object's UpdateDt, unless paused.
    void Update() override;
    void OnDisable() override;

  private:
    // Stops the camera's running moves, then moves it to `target` over _timeMovePos (default ease).
    void MoveCamera(engine::Vector3 target);

    engine::Task<void> PlayWave();
    engine::Task<void> PlayCPIWave(CPIEnemyWave wave);
    bool SpawnOrDrop(const std::vector<std::string>& names);
    void NormalEnemyKilled(EnemyId enemyId);
    // The next wave, or the win after the last; then OnWaveChange.
    void WaveCleared();
    void CPIEnemyKilled(EnemyId enemyId);

    std::shared_ptr<StatsManager> _statsManager;
    Vantor::BattleState _battleState = Vantor::BattleState::Waiting;
    std::string _battleId;
    bool _inCombat = false;
    std::vector<ConfigBattleRecord> _lstWaves;
    int32_t _waveIndex = 0;
    int32_t _totalEnemy = 0;
    int32_t _killedEnemy = 0;
    std::vector<CPIEnemyWave> _lstCPIWaves;
    int32_t _cpiWaveIndex = 0;
    std::function<void(EnemyId)> _onKilled;
    bool _npcIsMoving = false;  // a visitor's arrival or leaving runs
    int64_t _playCount = 0;     // battle days started; a wave routine of an earlier one stops
    // Registered battle objects, in order of registration.
    std::vector<BattleObject*> _lstObjects;
};

}  // namespace Vantor
