// Weights of the rarities of offered skill buffs, one row per chapter.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigRandomSkillRateRecord {
    int32_t Chapter{};
    float Common{};
    float Legendary{};
    float Mythical{};
    float LegendaryPlus{};  // pity step; never a weight
    TARNEL_CONFIG_RECORD(ConfigRandomSkillRateRecord, Chapter, Common, Legendary, Mythical, LegendaryPlus)

    // A new map in draw order: Common, Legendary, Mythical, each only when its weight is above 0.
    tsl::ordered_map<EventBuffRarity, float> GetDictRate() const;
};

class ConfigRandomSkillRate : public Tarnel::ConfigDataTable<ConfigRandomSkillRateRecord> {
  public:
    void RebuildIndex() override;
    // Null when the chapter has no row.
    const ConfigRandomSkillRateRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
