// Passive effects that recruited survivors bring to the run.
#pragma once

#include <string>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigSurvivorPassiveRecord {
    std::string Id;
    float FoodConsume{};    // subtracted from the run's food-consumption factor
    float HpAfterBattle{};  // added to the hit-point recovery after a battle
    float EXPBonus{};       // added to the experience factor
    TARNEL_CONFIG_RECORD(ConfigSurvivorPassiveRecord, Id, FoodConsume, HpAfterBattle, EXPBonus)
};

class ConfigSurvivorPassive : public Tarnel::ConfigDataTable<ConfigSurvivorPassiveRecord> {
  public:
    void RebuildIndex() override;
    // Null when no row has the id (ordinal comparison).
    const ConfigSurvivorPassiveRecord* GetById(const std::string& id) const;
};

}  // namespace Vantor
