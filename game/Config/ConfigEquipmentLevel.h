// Equipment enhancement levels in rising order, with the highest level.
#pragma once

#include <cstdint>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigEquipmentLevelRecord {
    int32_t Level{};
    int32_t Cost{};    // enhance material paid to reach this level
    float AtkBonus{};  // attack bonus rate at this level
    TARNEL_CONFIG_RECORD(ConfigEquipmentLevelRecord, Level, Cost, AtkBonus)
};

class ConfigEquipmentLevel : public Tarnel::ConfigDataTable<ConfigEquipmentLevelRecord> {
  public:
    // Level of the last row of the latest load; 0 (with an error line) when that load had no rows.
    static int32_t MaxLevel;

    void RebuildIndex() override;
    const ConfigEquipmentLevelRecord* GetByLevel(int32_t level) const;
};

}  // namespace Vantor
