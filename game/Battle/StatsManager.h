// StatsManager: the stat sheet of one adventure run (level, food, hit points, damage, survivors,
// towers, skills and buffs), its change events for the HUD, and its saved form.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/DaySystem/DaySystemSaveModel.h"
#include "game/DaySystem/EventStatRewardModel.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class DaySystemManager;

// What the "SkillSelect" popup is shown with: up to three distinct offers.
struct SkillSelectOffer {
    std::vector<EventBuffId> ListEventBuffId;
};

// What the "RandomSkillSurvivor" popup is shown with: the pool its roll draws from.
struct RandomRewardOffer {
    RewardType Type = RewardType::RandomSkill;
    std::vector<EventBuffId> PoolEventBuffId;  // for RandomSkill
    std::vector<SurvivorId> PoolSurvivorId;    // for RandomSurvivor
};

// Created by the battle popup for each run (new or resumed) and held by it and by BattleManager
// (through std::make_shared, so the skill choices keep the sheet alive while their popups are open).
// Main thread only.
class StatsManager : public std::enable_shared_from_this<StatsManager> {
  public:
    // A new run: level from ConfigHeroLevel by exp. `daySystem` may be null (staged battles).
    StatsManager(float baseDMG, float baseMaxHP, float currentHp, int32_t food, int32_t exp,
                 DaySystemManager* daySystem);
    // A resumed run: every field of the model after the defaults; the level is the model's.
    StatsManager(const StatManagerSaveModel& model, DaySystemManager* daySystem);

    engine::Event<int32_t> OnExpChange;      // new experience
    engine::Event<float, float> OnHpChange;  // current (not below 0), maximum
    engine::Event<float> OnDmgChange;        // new damage
    engine::Event<float> OnFoodChange;       // new food

    int32_t Level() const { return _level; }
    int32_t Exp() const { return _exp; }
    int32_t Food() const { return _food; }
    int32_t SurvivorLimit() const { return _survivorLimit; }
    int32_t MainTowerLevel() const { return _mainTowerLevel; }
    const std::vector<SurvivorId>& LstSurvivor() const { return _listSurvivorRecruited; }
    const std::vector<HeroSkillId>& LstSkillId() const { return _listSkillUnlocked; }

    float GetMaxHP() const { return _maxHp; }
    float GetCurrentHP() const;  // not below 0
    float GetDMG() const { return _dmg; }
    int32_t GetTowerLevel(int32_t index) const;  // 0 when the index has no entry
    const tsl::ordered_map<int32_t, int32_t>& GetDictTower() const { return _dictTowerLevel; }
    int32_t GetSurvivorCount() const { return static_cast<int32_t>(_listSurvivorRecruited.size()); }
    bool IsSurvivorRecruited(SurvivorId id) const;
    bool IsSurvivorReachLimit() const;
    int32_t GetSkillCount() const { return 999; }
    const std::vector<BuffId>& GetListBuff() const { return _listBuffAll; }
    const std::vector<HeroSkillBuffId>& GetListHeroSkillBuff() const { return _listSkillBuff; }
    int32_t GetNumEventSkillBuffReceived(EventBuffId id) const;
    // The run's day loop, or null (staged battles, or once it is gone).
    DaySystemManager* GetDaySystem() const;

    bool AddEXP(int32_t value);
    bool AddFood(int32_t value);
    bool SubtractFood(int32_t amount);
    bool IncreaseAtkRate(float rate);
    bool DecreaseAtkRate(float rate);
    bool IncreaseMaxHpRate(float rate);
    bool DecreaseMaxHpRate(float rate);
    bool AddCurrentHpByRateMaxHp(float rate);
    bool AddCurrentHp(float value);
    bool SubtractCurrentHp(float value);
    bool IncreaseCurrentHpRate(float rate);
    bool ReduceCurrentHpRate(float rate);
    bool SubtractCurrentHpByRateMaxHp(float rate);
    bool SetCurrentHp(float value);
    void RestoreHpAfterBattle();
    void RestoreHpAfterLevelUp();
    void UnlockTower(int32_t index, int32_t level);
    void SetNewDictTower(tsl::ordered_map<int32_t, int32_t> map);
    void SetMainTowerLevel(int32_t level) { _mainTowerLevel = level; }
    void SetSurvivorLimit(int32_t limit) { _survivorLimit = limit; }
    void AddSurvivorLimit(int32_t n);
    bool RecruitASurvivor(SurvivorId id);
    void UnlockSkill(HeroSkillId id);
    void AddBuff(BuffId id);
    void AddSkillBuff(HeroSkillBuffId id);
    void AddEventSkillBuff(EventBuffId id);
    std::vector<EventBuffId> GetPoolEventSkillBuffAvailable(EventBuffRarity rarity, int32_t chapter) const;
    void AddRandomSkill();
    void AddRandomSurvivor();
    engine::Task<void> ShowSelectSkillMultiTime(int32_t n);
    engine::Task<void> ShowSelectSkillPopup();
    // EXP and Food scaled by their factors, rounded half to even; changes `stat` in place.
    EventStatRewardModel& RecalculateStat(EventStatRewardModel& stat) const;
    // A snapshot for the run save: copies of the sheet's fields, the main tower level included.
    std::shared_ptr<StatManagerSaveModel> GetSaveModel() const;

    // Skill choices started and not yet ended (one popup at a time; the others wait their turn).
    int32_t PendingSkillChoices() const { return _pendingSkillChoices; }

  private:
    void RaiseHp();
    // The run's chapter for offers; 0, with an error line, without a day system.
    int32_t RunChapter(const char* what) const;

    engine::Ref<DaySystemManager> _daySystemManager;
    int32_t _level = 0;
    int32_t _exp = 0;
    int32_t _food = 0;
    int32_t _survivorLimit = 5;
    float _dmg = 0;
    float _maxHp = 0;
    float _currentHp = 0;
    std::vector<SurvivorId> _listSurvivorRecruited;
    float _foodConsumeFactor = 1;
    float _hpRateRestoreAfterBattle = 0;
    float _hpRateRestoreLevelUp = 0;
    float _expBonusFactor = 1;
    int32_t _mainTowerLevel = 0;
    tsl::ordered_map<int32_t, int32_t> _dictTowerLevel{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    std::vector<HeroSkillId> _listSkillUnlocked;
    std::vector<BuffId> _listBuffAll;
    std::vector<HeroSkillBuffId> _listSkillBuff;
    tsl::ordered_map<EventBuffId, int32_t> _dctEventSkillBuffReceived;
    int32_t _pendingSkillChoices = 0;
    bool _skillChoiceOpen = false;
};

}  // namespace Vantor
