// Equipment rarities and their attack bonus.
#pragma once

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigEquipmentRarityRecord {
    EquipmentRarity Rarity{};
    float AtkBonus{};  // attack bonus rate of this rarity
    TARNEL_CONFIG_RECORD(ConfigEquipmentRarityRecord, Rarity, AtkBonus)
};

class ConfigEquipmentRarity : public Tarnel::ConfigDataTable<ConfigEquipmentRarityRecord> {
  public:
    void RebuildIndex() override;
    const ConfigEquipmentRarityRecord* GetByRarity(EquipmentRarity rarity) const;
};

}  // namespace Vantor
