// Equipment items: slot type, base attack and the perk strings gained at each rarity.
#pragma once

#include <string>

#include "game/Config/EquipmentPerkBonus.h"
#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigEquipmentRecord {
    std::string Id;  // holds exactly one "_"
    EquipmentType Type{};
    std::string Name;
    double BaseAtk{};
    std::string RarePerk;  // perk strings: "Kind:number;Kind:number"
    std::string EpicPerk;
    std::string LegendaryPerk;
    std::string MythicalPerk;
    TARNEL_CONFIG_RECORD(ConfigEquipmentRecord, Id, Type, Name, BaseAtk, RarePerk, EpicPerk, LegendaryPerk,
                         MythicalPerk)

    // The perks of that one rarity's column; all zero for Common and unknown values.
    EquipmentPerkBonus GetPerkBonusByRarity(EquipmentRarity rarity) const;
    // Adds the perks of every column from Rare up to the rarity; bonus is not reset first.
    void GetFullPerkBonus(EquipmentRarity rarity, EquipmentPerkBonus& bonus) const;
    // Adds each well-formed "Kind:number" entry of str into perkBonus; malformed entries are skipped.
    static void ParsePerkString(const std::string& str, EquipmentPerkBonus& perkBonus);
};

class ConfigEquipment : public Tarnel::ConfigDataTable<ConfigEquipmentRecord> {
  public:
    void RebuildIndex() override;
    const ConfigEquipmentRecord* GetById(const std::string& id) const;
    // Rows of the type in file order, or null.
    const RecordList* GetLstByType(EquipmentType type) const;
};

}  // namespace Vantor
