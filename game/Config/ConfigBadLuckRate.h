// Weights of the grades of a bad-luck random event, one row per chapter.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigBadLuckRateRecord {
    int32_t Chapter{};
    float BadLuck{};
    float ModerateBadLuck{};
    float SevereBadLuck{};
    TARNEL_CONFIG_RECORD(ConfigBadLuckRateRecord, Chapter, BadLuck, ModerateBadLuck, SevereBadLuck)

    // A new map in draw order: BadLuck, ModerateBadLuck, SevereBadLuck; zero weights kept.
    tsl::ordered_map<RandomEventLuckType, float> GetDictRate() const;
};

class ConfigBadLuckRate : public Tarnel::ConfigDataTable<ConfigBadLuckRateRecord> {
  public:
    void RebuildIndex() override;
    // Null when the chapter has no row.
    const ConfigBadLuckRateRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
