// Risky encounter events per chapter: the battle chance and the rewards of passed encounters.
#pragma once

#include <cstdint>
#include <string>

#include "game/DaySystem/EventStatRewardModel.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigRiskyEncounterBattleRecord {
    std::string Id;  // the event id, also the base of its dialog ids
    int32_t Chapter{};
    float BattleRate{};   // chance from 0 to 1 that an encounter turns into a battle
    std::string Reward1;  // one stat string: reward of the first encounter that passes
    std::string Reward2;  // of the second
    std::string Reward3;  // of the third
    TARNEL_CONFIG_RECORD(ConfigRiskyEncounterBattleRecord, Id, Chapter, BattleRate, Reward1, Reward2, Reward3)

    // The entries of Reward1, Reward2 and Reward3 in column order, as a new list (empty cells add
    // none); entry n - 1 is the reward of the n-th encounter that passes.
    EventStatRewardList GetListReward() const;
};

class ConfigRiskyEncounterBattle : public Tarnel::ConfigDataTable<ConfigRiskyEncounterBattleRecord> {
  public:
    void RebuildIndex() override;
    // Null when no row has the id (ordinal comparison).
    const ConfigRiskyEncounterBattleRecord* GetById(const std::string& id) const;
    // Null when the chapter has no row.
    const ConfigRiskyEncounterBattleRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
