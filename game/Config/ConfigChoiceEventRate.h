// Weights of the luck classes of a choice event, one row per chapter.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigChoiceEventRateRecord {
    int32_t Chapter{};
    float NormalRate{};
    float BigFortuneRate{};
    float BadLuckRate{};
    float BigFortuneRatePlus{};  // pity step; never a weight
    TARNEL_CONFIG_RECORD(ConfigChoiceEventRateRecord, Chapter, NormalRate, BigFortuneRate, BadLuckRate,
                         BigFortuneRatePlus)

    // A new map in draw order: Normal, BigFortuneLuck, BadLuck; zero weights kept.
    tsl::ordered_map<ChoiceEventLuckType, float> GetDictRate() const;
};

class ConfigChoiceEventRate : public Tarnel::ConfigDataTable<ConfigChoiceEventRateRecord> {
  public:
    void RebuildIndex() override;
    // Null when the chapter has no row.
    const ConfigChoiceEventRateRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
