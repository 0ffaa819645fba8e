// Weights of the grades of a fortune random event, one row per chapter.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigFortuneRateRecord {
    int32_t Chapter{};
    float NormalFortune{};
    float MinorFortune{};
    float BigFortuneResources{};
    float BigFortuneSkill{};
    float BigFortuneResourcesPlus{};  // pity step; never a weight
    TARNEL_CONFIG_RECORD(ConfigFortuneRateRecord, Chapter, NormalFortune, MinorFortune, BigFortuneResources,
                         BigFortuneSkill, BigFortuneResourcesPlus)

    // A new map in draw order: NormalFortune, MinorFortune, BigFortuneResources, BigFortuneSkill
    // (not enumeration order); zero weights kept.
    tsl::ordered_map<RandomEventLuckType, float> GetDictRate() const;
};

class ConfigFortuneRate : public Tarnel::ConfigDataTable<ConfigFortuneRateRecord> {
  public:
    void RebuildIndex() override;
    // Null when the chapter has no row.
    const ConfigFortuneRateRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
