// Named rarity weight sets of random equipment ("equipR_<type>_<set id>").
#pragma once

#include <string>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigEquipmentRarityRateRecord {
    std::string Id;  // must not hold "_"
    float Common{};
    float Rare{};
    float Epic{};
    float Legendary{};
    float Mysthical{};  // weight of Mythical
    TARNEL_CONFIG_RECORD(ConfigEquipmentRarityRateRecord, Id, Common, Rare, Epic, Legendary, Mysthical)
};

class ConfigEquipmentRarityRate : public Tarnel::ConfigDataTable<ConfigEquipmentRarityRateRecord> {
  public:
    void RebuildIndex() override;
    const ConfigEquipmentRarityRateRecord* GetById(const std::string& id) const;
};

}  // namespace Vantor
