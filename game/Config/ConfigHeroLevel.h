// The hero's levels in rising order of cumulative experience.
#pragma once

#include <cstdint>
#include <string>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigHeroLevelRecord {
    int32_t Level{};
    int32_t cumEXP{};    // cumulative experience at which the level is reached
    std::string Reward;  // carried, not read
    TARNEL_CONFIG_RECORD(ConfigHeroLevelRecord, Level, cumEXP, Reward)
};

class ConfigHeroLevel : public Tarnel::ConfigDataTable<ConfigHeroLevelRecord> {
  public:
    void RebuildIndex() override;
    // Null when no row has the level.
    const ConfigHeroLevelRecord* GetByLevel(int32_t level) const;
    // The level reached with exp: walks from the first row while the next row's cumEXP <= exp, so the
    // first row's cumEXP is never consulted. Null, with an error line, on an empty table.
    const ConfigHeroLevelRecord* GetByExp(int32_t exp) const;
};

}  // namespace Vantor
