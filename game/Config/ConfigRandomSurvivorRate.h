// Weights of the rarity of a survivor given at random, one row per chapter.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigRandomSurvivorRateRecord {
    int32_t Chapter{};
    float Common{};
    float Rare{};
    float Epic{};
    TARNEL_CONFIG_RECORD(ConfigRandomSurvivorRateRecord, Chapter, Common, Rare, Epic)

    // A new map in draw order: Common, Rare, Epic, each only when its weight is above 0.
    tsl::ordered_map<SurvivorRarity, float> GetDictRate() const;
};

class ConfigRandomSurvivorRate : public Tarnel::ConfigDataTable<ConfigRandomSurvivorRateRecord> {
  public:
    void RebuildIndex() override;
    // Null when the chapter has no row.
    const ConfigRandomSurvivorRateRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
