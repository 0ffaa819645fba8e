// Reward strings, equipment ids, item attack, stat strings, luck conversions and small utilities.
#include "game/VantorUtils.h"

#include <cmath>

#include "engine/platform/Format.h"
#include "engine/platform/TextSplit.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigEquipmentRarity.h"
#include "game/Config/ConfigEquipmentRarityRate.h"
#include "game/Config/ConfigItemType.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigTalent.h"
#include "game/Define.h"
#include "game/PlayerData/PlayerDataManager.h"

namespace Vantor {

namespace {

using engine::SplitKeepEmpty;

// Unknown text comes back as nullopt, which lets OpenEquipRan refuse it. That must stay distinct
// from a parsed None, since RandomEquipmentItem takes None to mean every row.
std::optional<EquipmentType> ParseEquipmentType(std::string_view text) {
    return engine::EnumParseNameOrNumber<EquipmentType>(text);
}

}  // namespace

// ---- reward strings ----

std::vector<VantorItemInfo> VantorUtils::ParseStringToListItemInfo(std::string_view text) {
    std::vector<VantorItemInfo> out;
    // Entries are parsed one by one and a failed one is simply not added, so the result can be
    // shorter than the text and its positions need not match those of the entries.
    for (const std::string& entry : Orvik::ZunUtils::ParseStringToList(text, ';'))
        if (std::optional<VantorItemInfo> info = ParseStringToItemInfo(entry))
            out.push_back(std::move(*info));
    return out;
}

// The entry is cut at ':' before the quantity is cut at '_', so an id with underscores, such as
// equipR_None_BattleChapter1, stays whole. "Gold:1000_2000" gives the id "Gold" and the bounds
// 1000 and 2000. Pieces after the second ':' part are ignored.
std::optional<VantorItemInfo> VantorUtils::ParseStringToItemInfo(std::string_view entry) {
    if (entry.empty()) return std::nullopt;
    const std::vector<std::string> parts = Orvik::ZunUtils::ParseStringToList(entry, ':');
    if (parts.size() < 2) return std::nullopt;
    const std::string& id = parts[0];
    const ConfigItemType* itemTypes = ConfigManager::ItemType();
    const ConfigItemTypeRecord* row = itemTypes == nullptr ? nullptr : itemTypes->GetRecordById(id);
    // The item type comes from the config row and not from the text, so a reward id needs its own
    // row before it can be used in a reward string.
    if (row == nullptr || row->ItemType == ItemType::None) return std::nullopt;

    const std::vector<std::string> bounds = Orvik::ZunUtils::ParseStringToList(parts[1], '_');
    if (bounds.empty()) return std::nullopt;
    const std::optional<float> first = engine::ParseFloat(bounds[0]);
    if (!first) return std::nullopt;
    double quantity = *first;
    if (bounds.size() >= 2) {
        const std::optional<float> second = engine::ParseFloat(bounds[1]);
        if (!second) return std::nullopt;
        // Only a drawn quantity is rounded. A single number skips this branch and keeps its
        // fraction, so "2.5" stays 2.5.
        quantity = engine::RoundHalfEven(static_cast<double>(engine::Random::Range(*first, *second)));
    }
    return VantorItemInfo{id, row->ItemType, quantity};
}

// ---- equipment ids ----

std::string VantorUtils::GetFullEquipId(const EquipItemInfo& info) {
    // The result can be read back by GetEquipInfoFromFullId only while Id holds exactly one
    // underscore and Uid holds none, because the reader goes by position. Id "a_b", rarity number
    // 2, level 5 and uid "x" give "a_b_2_5_x".
    return info.Id + "_" + std::to_string(static_cast<int32_t>(info.Rarity)) + "_" +
           std::to_string(info.Level) + "_" + info.Uid;
}

// Pieces 0 and 1 form the id, 2 is the rarity, 3 the level and 4 the uid; later pieces are
// ignored. "a_b_2" is therefore enough and gives id "a_b", rarity number 2 and level 1.
std::optional<EquipItemInfo> VantorUtils::GetEquipInfoFromFullId(std::string_view text) {
    const std::vector<std::string_view> parts = SplitKeepEmpty(text, '_');
    if (parts.size() < 3) return std::nullopt;
    const std::optional<int32_t> rarity = engine::ParseInt32(parts[2]);
    if (!rarity) return std::nullopt;
    // Casting a number to an enum checks nothing, so the member must be confirmed before the value
    // is stored and later used to look up config rows.
    if (!engine::EnumIsDefined(static_cast<EquipmentRarity>(*rarity))) {
        engine::Debug::LogError("Equipment id " + std::string(text) + " has no rarity " +
                                std::to_string(*rarity));
        return std::nullopt;
    }
    EquipItemInfo info;
    info.Rarity = static_cast<EquipmentRarity>(*rarity);
    // Level 1 stands in both for a missing fourth piece and for one that is not a number; neither
    // case rejects the id.
    info.Level = parts.size() >= 4 ? engine::ParseInt32(parts[3]).value_or(1) : 1;
    if (parts.size() >= 5) info.Uid = std::string(parts[4]);
    info.Id = std::string(parts[0]) + "_" + std::string(parts[1]);
    return info;
}

// The item and its rarity are two separate draws: piece 1 picks the equipment type, piece 2 the
// row of rarity weights. Piece 0 is not checked. For "equipR_None_BattleChapter1" the item comes
// from all rows and the rarity from the row "BattleChapter1". A rate set id cannot contain an
// underscore, as only the text up to the next one is used.
std::optional<EquipItemInfo> VantorUtils::OpenEquipRan(std::string_view text) {
    const std::vector<std::string_view> parts = SplitKeepEmpty(text, '_');
    if (parts.size() < 3) return std::nullopt;
    const std::optional<EquipmentType> type = ParseEquipmentType(parts[1]);
    if (!type) return std::nullopt;
    std::string id = RandomEquipmentItem(*type);
    // An empty id is how RandomEquipmentItem reports that it found no candidate; it has already
    // logged the error.
    if (id.empty()) return std::nullopt;
    const ConfigEquipmentRarityRate* rates = ConfigManager::EquipmentRarityRate();
    const ConfigEquipmentRarityRateRecord* row =
        rates == nullptr ? nullptr : rates->GetById(std::string(parts[2]));
    if (row == nullptr) return std::nullopt;
    EquipItemInfo info;
    info.Id = std::move(id);
    info.Level = 1;
    info.Rarity = GetRandomEquipRarity(*row);
    return info;
}

std::string VantorUtils::RandomEquipmentItem(EquipmentType type) {
    const ConfigEquipment* table = ConfigManager::Equipment();
    // The candidates are pointers to rows owned by the config table. They are used only within
    // this call, and the chosen Id is returned as a string of its own.
    std::vector<const ConfigEquipmentRecord*> candidates;
    if (table != nullptr) {
        if (type == EquipmentType::None) {
            for (const ConfigEquipmentRecord& row : table->Records()) candidates.push_back(&row);
        } else if (const ConfigEquipment::RecordList* rows = table->GetLstByType(type)) {
            candidates = *rows;
        }
    }
    // This check must come before the draw: with no candidates there is no valid index to pick.
    if (candidates.empty()) {
        engine::Debug::LogError("No equipment of type " + engine::EnumName(type));
        return {};
    }
    return candidates[static_cast<size_t>(Orvik::ZunUtils::RandomInt(static_cast<int>(candidates.size())))]
        ->Id;
}

// Rarities and weights are matched by position, so both lists must keep the same order and length.
// A rarity added to only one of them makes the lengths differ, and then every draw gives Common.
EquipmentRarity VantorUtils::GetRandomEquipRarity(const ConfigEquipmentRarityRateRecord& row) {
    return GetRandomEquipRarity({EquipmentRarity::Common, EquipmentRarity::Rare, EquipmentRarity::Epic,
                                 EquipmentRarity::Legendary, EquipmentRarity::Mythical},
                                {row.Common, row.Rare, row.Epic, row.Legendary, row.Mysthical});
}

// The weights are relative and need not add up to 1 or 100. With weights 50, 30, 15, 4 and 1 the
// total is 100; a roll of 83 passes the running sums 50 and 80 and stops at 95, which picks the
// third item.
EquipmentRarity VantorUtils::GetRandomEquipRarity(const std::vector<EquipmentRarity>& items,
                                                  const std::vector<float>& weights) {
    if (items.empty() || weights.empty() || items.size() != weights.size()) return EquipmentRarity::Common;
    float total = 0;
    for (float w : weights) total += w;
    const float roll = engine::Random::Range(0.f, total);
    float sum = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        sum += weights[i];
        // A roll equal to a running sum belongs to the item that reached it. If every weight is 0,
        // the roll is 0 as well and the first item is returned.
        if (roll <= sum) return items[i];
    }
    // Gives a result even when no running sum reaches the roll.
    return items.back();
}

double VantorUtils::GetAtkOfEquipment(const std::string& id, EquipmentRarity rarity, int32_t level) {
    const ConfigEquipment* equipment = ConfigManager::Equipment();
    const ConfigEquipmentRecord* item = equipment == nullptr ? nullptr : equipment->GetById(id);
    if (item == nullptr) {
        engine::Debug::LogError("No equipment row " + id);
        return 0;
    }
    const ConfigEquipmentRarity* rarities = ConfigManager::EquipmentRarity();
    const ConfigEquipmentRarityRecord* rarityRow =
        rarities == nullptr ? nullptr : rarities->GetByRarity(rarity);
    if (rarityRow == nullptr) engine::Debug::LogError("No equipment rarity row " + engine::EnumName(rarity));
    const ConfigEquipmentLevel* levels = ConfigManager::EquipmentLevel();
    const ConfigEquipmentLevelRecord* levelRow = levels == nullptr ? nullptr : levels->GetByLevel(level);
    if (levelRow == nullptr) engine::Debug::LogError("No equipment level row " + std::to_string(level));
    // The factor is summed in single precision, in this order, and widened only for the product.
    // Another order or type can change its last digits and tip a result near a half to the other
    // whole number.
    const float factor =
        (1.f + (rarityRow ? rarityRow->AtkBonus : 0.f)) + (levelRow ? levelRow->AtkBonus : 0.f);
    return engine::RoundHalfEven(item->BaseAtk * static_cast<double>(factor));
}

// The separator keeps the pairs distinct: without it chapter 1 day 12 and chapter 11 day 2 would
// both give "112".
std::string VantorUtils::GetMilestoneRewardId(int32_t chapter, int32_t day) {
    return std::to_string(chapter) + "_" + std::to_string(day);
}

// ---- stat strings ----

EventStatRewardList VantorUtils::ConvertStringToListStat(std::string_view text) {
    EventStatRewardList out;
    for (std::string_view part : SplitKeepEmpty(text, ';')) {
        // Skips the empty piece that a trailing or doubled ';' leaves behind.
        if (part.empty()) continue;
        if (std::optional<EventStatRewardModel> stat = ConvertStringToEventStatReward(part))
            out.push_back(std::move(*stat));
    }
    return out;
}

std::optional<EventStatRewardModel> VantorUtils::ConvertStringToEventStatReward(std::string_view entry) {
    const std::vector<std::string_view> pieces = SplitKeepEmpty(entry, ':');
    if (pieces.size() != 2) return std::nullopt;
    EventStatRewardModel stat;
    stat.StatType = ParseEnum<EventStatsReward>(pieces[0]);
    // The amount stays text here and is not checked; GetDesciptionStatReward parses it when the
    // line is shown.
    stat.NumStr = std::string(pieces[1]);
    return stat;
}

// Amounts are prepared in two forms, a whole number n and a percentage p, and the stat kind picks
// which one is shown. "0.1" for MaxHpRate gives "Max Hp+10%", and "-50" for Gold gives "Gold-50".
std::string VantorUtils::GetDesciptionStatReward(EventStatsReward stat, std::string_view num) {
    const std::optional<float> parsed = engine::ParseFloat(num);
    if (!parsed) {
        engine::Debug::LogError("Stat " + engine::EnumName(stat) +
                                " amount is no number: " + std::string(num));
        return std::string(num);
    }
    const float x = *parsed;
    // Only the plus has to be added, since a negative number brings its own minus when formatted.
    const std::string sign = x > 0 ? "+" : "";
    const std::string verb = x > 0 ? "Restore" : "Lose";
    // Truncation drops the fraction towards zero, so 2.7 shows as 2 and -2.7 as -2.
    const auto n = static_cast<int64_t>(std::trunc(static_cast<double>(x)));
    const float percent = x * 100.f;
    // Seven significant digits are about what a float holds, which keeps rounding noise out of the
    // shown text.
    const std::string p = engine::FormatNumber(percent, "G7");
    switch (stat) {
        case EventStatsReward::EXP:
            return engine::Format("XP {0}{1}", sign, n);
        case EventStatsReward::MaxHpRate:
            return engine::Format("Max Hp{0}{1}%", sign, p);
        case EventStatsReward::MaxHpRecover:
        case EventStatsReward::HpRate:
            return engine::Format("{0} {1}% Hp", verb, p);
        case EventStatsReward::HpFlat:
            return engine::Format("{0} {1} Hp", verb, n);
        case EventStatsReward::AtkRate:
            return engine::Format("ATK{0}{1}%", sign, p);
        case EventStatsReward::Food:
            return engine::Format("Food{0}{1}", sign, n);
        case EventStatsReward::Gold:
            return engine::Format("Gold{0}{1}", sign, n);
        case EventStatsReward::SurvivorLimit:
            return engine::Format("Suvivor Limit{0}{1}", sign, n);
        case EventStatsReward::SelectedSkill:
        case EventStatsReward::RandomSkill:
            return engine::Format("Skill{0}{1}", sign, n);
        case EventStatsReward::RandomSurvivor:
            return engine::Format("Suvivor{0}{1}", sign, n);
        case EventStatsReward::AllTowerLevelUp:
            return engine::Format("All Tower Level+{0}", n);
    }
    // Reached by a stat kind without a case above, whose amount is then shown as it was written.
    return std::string(num);
}

// ---- luck ----

LuckType VantorUtils::ConvertRandomEventLuckToLuckType(RandomEventLuckType luck) {
    // The finer event kinds are merged: both big fortunes become BigFortune and all three degrees
    // of bad luck become BadLuck, so the degree cannot be recovered from the result.
    switch (luck) {
        case RandomEventLuckType::NormalFortune:
            return LuckType::Normal;
        case RandomEventLuckType::MinorFortune:
            return LuckType::MinorFortune;
        case RandomEventLuckType::BigFortuneSkill:
        case RandomEventLuckType::BigFortuneResources:
            return LuckType::BigFortune;
        case RandomEventLuckType::BadLuck:
        case RandomEventLuckType::ModerateBadLuck:
        case RandomEventLuckType::SevereBadLuck:
            return LuckType::BadLuck;
    }
    return LuckType::Normal;
}

LuckType VantorUtils::ConvertChoiceEventLuckToLuckType(ChoiceEventLuckType luck) {
    switch (luck) {
        case ChoiceEventLuckType::BadLuck:
            return LuckType::BadLuck;
        case ChoiceEventLuckType::BigFortuneLuck:
            return LuckType::BigFortune;
        default:
            // Every other member counts as Normal, including one added later, so a new kind of
            // luck needs its own case to stand out.
            return LuckType::Normal;
    }
}

// ---- geometry and small utilities ----

Direction VantorUtils::GetDirection(engine::Vector3 pos, engine::Vector3 targetPos) {
    // The number is built from two flags: 1 when the target has the larger x, and 2 when its y is
    // not larger. From (0, 0) to (3, -1) that is 1 + 2 = 3. Equal x adds 0 and equal y adds 2. The
    // cast relies on the numeric values of Direction, so renumbering its members changes the
    // result.
    const int value = (targetPos.x - pos.x > 0 ? 1 : 0) + (targetPos.y - pos.y > 0 ? 0 : 2);
    return static_cast<Direction>(value);
}

engine::Vector3 VantorUtils::RotateTowardsTarget(engine::Vector3 start, engine::Vector3 end) {
    const engine::Vector3 d = end - start;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // atan2 gives radians, and 57.29578 is 180 / pi. From the origin to (0, 2, 0) the angle is 90.
    // The z difference counts towards the length but not towards the angle.
    const float angle = length > 1e-5f ? std::atan2(d.y, d.x) * 57.29578f : 0.f;
    return {0.f, 0.f, angle};
}

std::string VantorUtils::GetTowerName(TowerId towerId) {
    switch (towerId) {
        case TowerId::TowerLightning:
            return "Lightning";
        case TowerId::TowerFire:
            return "Fire";
        case TowerId::TowerMortar:
            return "Mortar";
        case TowerId::TowerIce:
            return "Ice";
    }
    // Towers without a case above show their enum name.
    return engine::EnumName(towerId);
}

bool VantorUtils::IsEnemy(const engine::GameObject* gameObject) {
    return gameObject != nullptr && gameObject->CompareTag("Enemy");
}

}  // namespace Vantor

// ---- the hero's and the shelter's numbers ----

namespace Vantor {

namespace {

// Without a talent store the level counts as 1, so the bonus is still read from the table's row
// for level 1 and is not simply 0.
double TalentBonus(const PlayerDataManager& manager, TalentType type) {
    const int32_t level = manager.Talent ? manager.Talent->GetLevel(type) : 1;
    const ConfigTalent* table = ConfigManager::Talent();
    const ConfigTalentRecord* row = table ? table->GetByTypeAndLevel(type, level) : nullptr;
    if (!row) {
        engine::Debug::LogError("No talent row " + engine::EnumName(type) + "_" + std::to_string(level));
        return 0;
    }
    return row->Bonus;
}

// Common gate of the three getters below: a null result tells them to return their starting value,
// and what names the caller in the error line.
const PlayerDataManager* ReadyManager(const char* what) {
    const PlayerDataManager* manager = PlayerDataManager::GetReady();
    if (!manager) engine::Debug::LogError(std::string(what) + " before the player data is set up");
    return manager;
}

}  // namespace

double VantorUtils::GetHeroTotalAtk() {
    const PlayerDataManager* manager = ReadyManager("GetHeroTotalAtk");
    if (!manager) return Define::DefaultHeroData.Atk;
    double equipAtk = 0;
    float perkAtk = 0;
    // Both stores are needed, because the worn equipment is worked out against the inventory. If
    // either is absent, attack and perks both stay 0 and only the default and the talent count.
    if (manager->Equipment && manager->EquipInven) {
        equipAtk = manager->Equipment->GetBaseEquipAtk(*manager->EquipInven);
        perkAtk = manager->Equipment->GetPerkBonus(*manager->EquipInven).Atk;
    }
    // Flat amounts are summed before the perk factor is applied, so perks raise the default and
    // talent attack too. Worn attack 40, default 10 and talent 5 make 55; perks of 0.5 give 82.5,
    // rounded to the even 82.
    const double base = (equipAtk + Define::DefaultHeroData.Atk) + TalentBonus(*manager, TalentType::Atk);
    const float factor = 1.0f + perkAtk;
    return engine::RoundHalfEven(base * static_cast<double>(factor));
}

double VantorUtils::GetShelterHP() {
    const PlayerDataManager* manager = ReadyManager("GetShelterHP");
    return manager ? TalentBonus(*manager, TalentType::Hp) : 0.0;
}

double VantorUtils::GetTalentFood() {
    const PlayerDataManager* manager = ReadyManager("GetTalentFood");
    return manager ? TalentBonus(*manager, TalentType::Food) : 0.0;
}

// HpFlat and RandomSurvivor give false here, although GetDesciptionStatReward shows both as
// truncated whole numbers, so the two groupings must not be derived from each other.
bool VantorUtils::IsWholeNumberStat(EventStatsReward stat) {
    switch (stat) {
        case EventStatsReward::EXP:
        case EventStatsReward::Food:
        case EventStatsReward::Gold:
        case EventStatsReward::SurvivorLimit:
        case EventStatsReward::SelectedSkill:
        case EventStatsReward::AllTowerLevelUp:
            return true;
        default:
            return false;
    }
}

}  // namespace Vantor
