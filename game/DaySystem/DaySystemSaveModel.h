// The saved run's snapshots: the day loop's plan and odds, and the run's stat sheet.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <vector>

#include "engine/save/Json.h"
#include "game/DaySystem/DayEventModel.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

// The day loop's state at the start of a day. Maps keep their insertion order through a save.
class DaySystemSaveModel {
  public:
    DaySystemSaveModel() = default;

    int32_t CurrentDay = 0;  // the day whose event was about to play (its id already drawn)
    int32_t CurrentChapter = 0;
    tsl::ordered_map<int32_t, DayEventModel> DctDayEvent;  // day number to its planned event
    tsl::ordered_map<RandomEventType, float> DctRandomEventRate;
    tsl::ordered_map<RandomEventLuckType, float> DctFortuneRate;
    tsl::ordered_map<ChoiceEventLuckType, float> DctChoiceEventRate;
    std::vector<ChoiceEventCatalog> PoolChoiceEventAppeared;  // kinds already drawn this chapter
    tsl::ordered_map<EventBuffRarity, float> DctRandomSkillRate;

    VANTOR_JSON_FIELDS(CurrentDay, CurrentChapter, DctDayEvent, DctRandomEventRate, DctFortuneRate,
                       DctChoiceEventRate, PoolChoiceEventAppeared, DctRandomSkillRate)
};

// The run's stat sheet. MainTowerLevel came later: an older save reads it as 0.
class StatManagerSaveModel {
  public:
    StatManagerSaveModel() = default;

    int32_t Level = 0;
    int32_t Exp = 0;
    int32_t Food = 0;
    int32_t SurvivorLimit = 3;
    float Dmg = 0;
    float MaxHp = 0;
    float CurrentHp = 0;
    std::vector<SurvivorId> ListSurvivorRecruited;  // in recruitment order
    float FoodConsumeFactor = 1;
    float HpRateRestoreAfterBattle = 0;  // fraction of MaxHp
    float HpRateRestoreLevelUp = 0;      // fraction of MaxHp
    float ExpBonusFactor = 1;
    tsl::ordered_map<int32_t, int32_t> DictTowerLevel;  // TowerId value to its 0-based level
    std::vector<HeroSkillId> ListSkillUnlocked;
    std::vector<BuffId> ListBuffAll;  // repeats allowed
    std::vector<HeroSkillBuffId> ListSkillBuff;
    tsl::ordered_map<EventBuffId, int32_t> DctEventSkillBuffReceived;
    int32_t MainTowerLevel = 0;  // 0-based, like the tower levels

    VANTOR_JSON_FIELDS(Level, Exp, Food, SurvivorLimit, Dmg, MaxHp, CurrentHp, ListSurvivorRecruited,
                       FoodConsumeFactor, HpRateRestoreAfterBattle, HpRateRestoreLevelUp, ExpBonusFactor,
                       DictTowerLevel, ListSkillUnlocked, ListBuffAll, ListSkillBuff,
                       DctEventSkillBuffReceived, MainTowerLevel)
};

}  // namespace Vantor
