// Equipment indexes, lookups and perk strings.
#include "game/Config/ConfigEquipment.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/TextSplit.h"

namespace Vantor {

namespace {

using engine::SplitKeepEmpty;

// Turns the perk strings of an equipment row into summed bonuses, and finds rows by id or by slot
// type. Both perk getters choose columns by rarity and hand them to ParsePerkString, which splits
// the text, reads each kind and number and adds to the caller's bonus. Because it only adds,
// several columns can be folded into one total.
std::optional<EquipPerkType> ParsePerkType(std::string_view text) {
    return engine::EnumParseNameOrNumber<EquipPerkType>(text);
}

}  // namespace

// Entries of the same kind add up: "AtkRate:0.1;CritRate:0.05;AtkRate:0.2" raises Atk by 0.3 and
// CritRate by 0.05.
void ConfigEquipmentRecord::ParsePerkString(const std::string& str, EquipmentPerkBonus& perkBonus) {
    for (std::string_view piece : SplitKeepEmpty(str, ';')) {
        const std::vector<std::string_view> parts = SplitKeepEmpty(piece, ':');
        // Drops pieces with no colon or more than one, and also the empty piece after a trailing
        // ';'.
        if (parts.size() != 2) continue;
        const std::optional<EquipPerkType> kind = ParsePerkType(parts[0]);
        if (!kind) continue;
        const std::optional<float> value = engine::ParseFloat(parts[1]);
        if (!value) continue;
        switch (*kind) {
            case EquipPerkType::AtkRate:
                perkBonus.Atk += *value;
                break;
            case EquipPerkType::CritRate:
                perkBonus.CritRate += *value;
                break;
            case EquipPerkType::CritDmg:
                perkBonus.CritDamage += *value;
                break;
            case EquipPerkType::AtkSpd:
                perkBonus.AtkSpeed += *value;
                break;
        }
    }
}

EquipmentPerkBonus ConfigEquipmentRecord::GetPerkBonusByRarity(EquipmentRarity rarity) const {
    EquipmentPerkBonus bonus;
    switch (rarity) {
        case EquipmentRarity::Rare:
            ParsePerkString(RarePerk, bonus);
            break;
        case EquipmentRarity::Epic:
            ParsePerkString(EpicPerk, bonus);
            break;
        case EquipmentRarity::Legendary:
            ParsePerkString(LegendaryPerk, bonus);
            break;
        case EquipmentRarity::Mythical:
            ParsePerkString(MythicalPerk, bonus);
            break;
        default:
            break;
    }
    return bonus;
}

void ConfigEquipmentRecord::GetFullPerkBonus(EquipmentRarity rarity, EquipmentPerkBonus& bonus) const {
    // The columns stand in rising rarity order, so count selects a prefix: Epic gives 2 and adds
    // RarePerk and EpicPerk. A rarity not listed below leaves count at 0 and the bonus untouched.
    const std::string* columns[] = {&RarePerk, &EpicPerk, &LegendaryPerk, &MythicalPerk};
    int count = 0;
    switch (rarity) {
        case EquipmentRarity::Rare:
            count = 1;
            break;
        case EquipmentRarity::Epic:
            count = 2;
            break;
        case EquipmentRarity::Legendary:
            count = 3;
            break;
        case EquipmentRarity::Mythical:
            count = 4;
            break;
        default:
            break;
    }
    for (int i = 0; i < count; ++i) ParsePerkString(*columns[i], bonus);
}

void ConfigEquipment::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    // Registered with true because rows share a type; GetLstByType reads them back as a list.
    RebuildIndexByField<EquipmentType>("Type", true);
}

const ConfigEquipmentRecord* ConfigEquipment::GetById(const std::string& id) const {
    return GetRecordByIndex<std::string>("Id", id);
}

const ConfigEquipment::RecordList* ConfigEquipment::GetLstByType(EquipmentType type) const {
    return GetRecordsByIndex<EquipmentType>("Type", type);
}

}  // namespace Vantor
