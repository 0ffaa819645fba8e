// Weights of a fortune or a bad-luck random event, one row per chapter.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigRandomEventRateRecord {
    int32_t Chapter{};
    float FortuneRate{};
    float BadLuckRate{};
    float BadLuckPlus{};  // pity step; never a weight
    TARNEL_CONFIG_RECORD(ConfigRandomEventRateRecord, Chapter, FortuneRate, BadLuckRate, BadLuckPlus)

    // A new map in draw order: FortuneLuck, BadLuck; zero weights kept.
    tsl::ordered_map<RandomEventType, float> GetDictRate() const;
};

class ConfigRandomEventRate : public Tarnel::ConfigDataTable<ConfigRandomEventRateRecord> {
  public:
    void RebuildIndex() override;
    // Null when the chapter has no row.
    const ConfigRandomEventRateRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
