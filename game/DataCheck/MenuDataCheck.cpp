// The data check's menu rules.
#include "game/DataCheck/MenuDataCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "engine/platform/Enum.h"
#include "engine/platform/Format.h"
#include "engine/platform/Number.h"
#include "engine/platform/TextSplit.h"
#include "game/Config/ConfigApprentice.h"
#include "game/Config/ConfigBadLuckRate.h"
#include "game/Config/ConfigBattle.h"
#include "game/Config/ConfigBattleByDay.h"
#include "game/Config/ConfigBattleReward.h"
#include "game/Config/ConfigBuffDPS.h"
#include "game/Config/ConfigBuffStat.h"
#include "game/Config/ConfigChapterDay.h"
#include "game/Config/ConfigChoiceEvent.h"
#include "game/Config/ConfigChoiceEventRate.h"
#include "game/Config/ConfigDialog.h"
#include "game/Config/ConfigDiscover.h"
#include "game/Config/ConfigEncounterBattle.h"
#include "game/Config/ConfigEnemy.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigEquipmentRarity.h"
#include "game/Config/ConfigEquipmentRarityRate.h"
#include "game/Config/ConfigEventSkillBuff.h"
#include "game/Config/ConfigExplosion.h"
#include "game/Config/ConfigFoodConsume.h"
#include "game/Config/ConfigFortuneRate.h"
#include "game/Config/ConfigHeroLevel.h"
#include "game/Config/ConfigHeroSkill.h"
#include "game/Config/ConfigHeroSkillBuff.h"
#include "game/Config/ConfigItemType.h"
#include "game/Config/ConfigLuckyWheel.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigMilestoneReward.h"
#include "game/Config/ConfigProjectile.h"
#include "game/Config/ConfigRandomEvent.h"
#include "game/Config/ConfigRandomEventRate.h"
#include "game/Config/ConfigRandomSkillRate.h"
#include "game/Config/ConfigRandomSurvivorRate.h"
#include "game/Config/ConfigRecruit.h"
#include "game/Config/ConfigRecruitRate.h"
#include "game/Config/ConfigRepairShelter.h"
#include "game/Config/ConfigRiskyEncounterBattle.h"
#include "game/Config/ConfigRiskyWheel.h"
#include "game/Config/ConfigSacrificeLearnSkill.h"
#include "game/Config/ConfigSacrificeRecruit.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/Config/ConfigSurvivorPassive.h"
#include "game/Config/ConfigTalent.h"
#include "game/Config/ConfigTowerLevel.h"
#include "game/Config/ConfigTradeResource.h"
#include "game/Config/ConfigUpgradeBunker.h"
#include "game/Config/ConfigUpgradeShelter.h"
#include "game/Enums/VantorEnums.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Checks the progress, equipment and reward tables and reports each broken rule through Add, which
// gets the table, a row counted from 1, the column and a message. Row 0 marks a finding about a
// table as a whole, such as a missing row. The three checks share no results: each reads its
// tables from ConfigManager again, so their order only decides the order of the findings. A
// finding does not end a check, and the loops go on to the next record. Reward strings are parsed
// by RewardProblems, which returns plain messages, and CheckRewards adds the table and row to
// them.
void MenuDataCheck::Run() {
    CheckProgressTables();
    CheckEquipment();
    CheckRewards();
}

namespace {

// RewardProblems is a free function and cannot reach the static helpers of DataCheckArea by their
// bare names, so these two forward to them.
std::string Quote(std::string_view text) {
    return DataCheckArea::Quote(text);
}

// Quantities are parsed as float, and widening a float to double is exact, so the answer is not
// changed by the conversion.
bool IsWhole(double v) {
    return DataCheckArea::IsWhole(v);
}

}  // namespace

// ---- levels, talents, ranks, milestones ---------------------------------------------------------

void MenuDataCheck::CheckProgressTables() {
    {
        const auto& records = ConfigManager::HeroLevel()->Records();
        // The loop index starts at 0 while reported rows start at 1, hence the added 1 here and in
        // the loops below.
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            // Levels must run 1, 2, 3 without gaps or repeats. The comparison is with the row
            // number and not with the row above, so levels 1, 2, 4, 5 are reported at row 3 and
            // again at row 4.
            if (records[i].Level != row)
                Add("ConfigHeroLevel", row, "Level",
                    "level " + std::to_string(records[i].Level) + " at row " + std::to_string(row));
            // The totals must rise strictly, so two equal neighbours are reported as well. The
            // test on i comes first because the first record has none before it.
            if (i > 0 && records[i].cumEXP <= records[i - 1].cumEXP)
                Add("ConfigHeroLevel", row, "cumEXP",
                    "experience " + std::to_string(records[i].cumEXP) + " does not rise above " +
                        std::to_string(records[i - 1].cumEXP));
        }
    }
    {
        const auto& records = ConfigManager::EquipmentLevel()->Records();
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            if (records[i].Level != row)
                Add("ConfigEquipmentLevel", row, "Level",
                    "level " + std::to_string(records[i].Level) + " at row " + std::to_string(row));
            // A cost of 0 is accepted.
            if (records[i].Cost < 0) Add("ConfigEquipmentLevel", row, "Cost", "a cost below 0");
        }
    }
    {
        const auto& records = ConfigManager::Apprentice()->Records();
        // Starting at 1 means that talents of rank 1 still pass when ConfigApprentice is empty.
        // The maximum is taken over all rows, so it does not depend on their order, and the talent
        // loop below needs it complete.
        int highestRank = 1;
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            highestRank = std::max(highestRank, records[i].Apprentice);
            if (i == 0 && records[i].Point != 0)
                Add("ConfigApprentice", row, "Point", "the first rank must start at 0 points");
            if (i > 0 && records[i].Point <= records[i - 1].Point)
                Add("ConfigApprentice", row, "Point", "points do not rise");
        }
        const auto& talents = ConfigManager::Talent()->Records();
        // Counts the rows met so far for each talent type. A type not met yet starts at 0, and the
        // rows of different types may be mixed as long as each type's own levels run 1, 2, 3.
        std::map<TalentType, int> levels;
        for (size_t i = 0; i < talents.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            const ConfigTalentRecord& r = talents[i];
            // The id is rebuilt from the type and level columns, so a row whose id was not changed
            // along with them is reported.
            const std::string id = engine::EnumName(r.Type) + "_" + std::to_string(r.Level);
            if (r.Id != id) Add("ConfigTalent", row, "Id", "id " + Quote(r.Id) + " should read " + Quote(id));
            // The counter moves on for each row, whether its level matches or not. Levels 1, 3, 4
            // of one type are therefore compared with 1, 2, 3, and the last two rows are both
            // reported.
            const int expected = ++levels[r.Type];
            if (r.Level != expected)
                Add("ConfigTalent", row, "Level",
                    engine::EnumName(r.Type) + " level " + std::to_string(r.Level) + " where level " +
                        std::to_string(expected) + " comes next");
            if (r.Apprentice > highestRank)
                Add("ConfigTalent", row, "Apprentice",
                    "rank " + std::to_string(r.Apprentice) +
                        " is above the highest rank of ConfigApprentice");
            if (r.Cost < 0) Add("ConfigTalent", row, "Cost", "a cost below 0");
        }
    }
    {
        // Milestones in the order they are reached: ids "<chapter>_<day>", indexes 1, 2, 3 ...
        const auto& records = ConfigManager::MilestoneReward()->Records();
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            const ConfigMilestoneRewardRecord& r = records[i];
            const std::string id = std::to_string(r.Chapter) + "_" + std::to_string(r.Day);
            if (r.Id != id)
                Add("ConfigMilestoneReward", row, "Id", "id " + Quote(r.Id) + " should read " + Quote(id));
            // Here the comparison is with the row above, so one jump gives one finding: in 3, 5, 6
            // only the 5 is reported.
            if (i > 0 && r.Index != records[i - 1].Index + 1)
                Add("ConfigMilestoneReward", row, "Index",
                    "index " + std::to_string(r.Index) + " does not follow " +
                        std::to_string(records[i - 1].Index));
            // Pairs compare by chapter first and by day only within the same chapter, so chapter 1
            // day 50 comes before chapter 2 day 1. An equal pair is reported too, which rules out
            // two milestones on one day.
            if (i > 0 && std::pair(r.Chapter, r.Day) <= std::pair(records[i - 1].Chapter, records[i - 1].Day))
                Add("ConfigMilestoneReward", row, "Day",
                    "milestones must come in the order they are reached");
            // A last day of 0 is taken to mean that the chapter is unknown. It is tested first, so
            // that such a row is reported for its chapter and not for a day outside 1 to 0.
            const int last = LastDay(r.Chapter);
            if (last == 0)
                Add("ConfigMilestoneReward", row, "Chapter",
                    "chapter " + std::to_string(r.Chapter) + " not in ConfigChapterDay");
            else if (r.Day < 1 || r.Day > last)
                Add("ConfigMilestoneReward", row, "Day",
                    "day " + std::to_string(r.Day) + " is outside the chapter's days 1 to " +
                        std::to_string(last));
        }
    }
    {
        const auto& records = ConfigManager::BattleReward()->Records();
        for (int chapter : _chapters) {
            // Each entry pairs the reported row number with a pointer to its record, so a finding
            // can name the row of the whole table and not the position inside the chapter.
            const auto rows = RowsOfChapter(records, chapter);
            const int lastDay = LastDay(chapter);
            // The size is cast because lastDay is signed. The finding uses row 0, as a day row
            // that is absent has no number to name.
            if (static_cast<int>(rows.size()) < lastDay)
                Add("ConfigBattleReward", 0, "Chapter",
                    "chapter " + std::to_string(chapter) + " has " + std::to_string(rows.size()) +
                        " day rows but runs " + std::to_string(lastDay) + " days");
            // The position within the chapter decides the day: with days 1, 2, 4 the third row is
            // expected to serve day 3 and is reported as reading 4.
            for (size_t k = 0; k < rows.size(); ++k)
                if (rows[k].second->Day != static_cast<int>(k) + 1)
                    Add("ConfigBattleReward", rows[k].first, "Day",
                        "the row serves day " + std::to_string(k + 1) + " but reads " +
                            std::to_string(rows[k].second->Day));
        }
        // A second pass over the whole table, so that the ranges are also checked in rows whose
        // chapter is not in _chapters. Equal bounds pass.
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            const ConfigBattleRewardRecord& r = records[i];
            if (r.MinGold > r.MaxGold) Add("ConfigBattleReward", row, "MaxGold", "below MinGold");
            if (r.MinMaterial > r.MaxMaterial)
                Add("ConfigBattleReward", row, "MaxMaterial", "below MinMaterial");
        }
    }
}

// ---- equipment ----------------------------------------------------------------------------------

void MenuDataCheck::CheckEquipment() {
    const char* table = "ConfigEquipment";
    const auto& records = ConfigManager::Equipment()->Records();
    for (size_t i = 0; i < records.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const ConfigEquipmentRecord& r = records[i];
        // CheckRewards forms full ids by adding more parts after this id, again joined by "_", so
        // the number of underscores in it decides where those parts begin.
        if (std::count(r.Id.begin(), r.Id.end(), '_') != 1)
            Add(table, row, "Id", "id " + Quote(r.Id) + " must hold exactly one \"_\"");
        // None is an enumerator itself and needs its own test; EnumIsDefined covers numbers that
        // no enumerator has.
        if (r.Type == EquipmentType::None || !engine::EnumIsDefined(r.Type))
            Add(table, row, "Type", "no slot type");
        // Each perk text is paired with its column name so that one loop can check all four and
        // still name the right column. The pointers refer to the record and avoid copying the
        // strings.
        const std::pair<const char*, const std::string*> perks[] = {{"RarePerk", &r.RarePerk},
                                                                    {"EpicPerk", &r.EpicPerk},
                                                                    {"LegendaryPerk", &r.LegendaryPerk},
                                                                    {"MythicalPerk", &r.MythicalPerk}};
        for (const auto& [column, text] : perks)
            for (std::string_view entry : engine::Split(*text, ';', engine::SplitEmpty::Drop)) {
                // Empty entries between ";" are dropped, so a blank cell or a trailing ";" passes.
                // Empty parts around ":" are kept: "X::5" gives three parts and is reported,
                // whereas dropping the empty one would make it look like a valid pair.
                const auto parts = engine::Split(entry, ':', engine::SplitEmpty::Keep);
                // The size test must stay first, since the two tests after it index parts[0] and
                // parts[1].
                if (parts.size() != 2 || !engine::EnumParse<EquipPerkType>(parts[0]) ||
                    !engine::ParseFloat(parts[1]))
                    Add(table, row, column, "perk " + Quote(entry) + " is not EquipPerkType:number");
            }
    }
    // None is left out of this list, as it is not a slot an item may have.
    for (EquipmentType type : {EquipmentType::Helmet, EquipmentType::Armor, EquipmentType::Pant,
                               EquipmentType::Glove, EquipmentType::Cuff, EquipmentType::Shoes})
        if (ConfigManager::Equipment()->GetLstByType(type) == nullptr)
            Add(table, 0, "Type", "no item of the slot " + engine::EnumName(type));
    // Goes through the enum and not the table, so a rarity added to the enum without a row is
    // found.
    for (const auto& entry : engine::EnumEntries<EquipmentRarity>())
        if (ConfigManager::EquipmentRarity()->GetByRarity(entry.value) == nullptr)
            Add("ConfigEquipmentRarity", 0, "Rarity", "no row for " + std::string(entry.name));
    const auto& rates = ConfigManager::EquipmentRarityRate()->Records();
    for (size_t i = 0; i < rates.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const ConfigEquipmentRarityRateRecord& r = rates[i];
        // Random equipment ids are split at "_" and the third piece is looked up as the rate set.
        // A set named "A_B" could not be found that way, because only "A" would be looked up.
        if (r.Id.find('_') != std::string::npos)
            Add("ConfigEquipmentRarityRate", row, "Id", "id " + Quote(r.Id) + " holds \"_\"");
        const float weights[] = {r.Common, r.Rare, r.Epic, r.Legendary, r.Mysthical};
        // NaN compares false with everything, so "w < 0" alone would let it through. One finding
        // covers the five weights, hence the empty column.
        if (std::any_of(std::begin(weights), std::end(weights),
                        [](float w) { return !std::isfinite(w) || w < 0; }))
            Add("ConfigEquipmentRarityRate", row, "", "a weight is below 0 or not a number");
    }
}

// ---- reward strings and item types --------------------------------------------------------------

namespace {

// Problems of one reward string; empty when every entry gives an item.
std::vector<std::string> RewardProblems(std::string_view text) {
    std::vector<std::string> problems;
    const ConfigItemType* itemTypes = ConfigManager::ItemType();
    // Blank text yields no entries and so no problems; a caller that requires a reward has to test
    // for that itself.
    for (std::string_view entry : engine::Split(text, ';', engine::SplitEmpty::Drop)) {
        const auto parts = engine::Split(entry, ':', engine::SplitEmpty::Drop);
        // The rest of the loop body reads parts[0] and parts[1], so a shorter entry such as
        // "Gold:" ends here.
        if (parts.size() < 2) {
            problems.push_back("entry " + Quote(entry) + " is not id:quantity");
            continue;
        }
        const std::string id(parts[0]);
        const ConfigItemTypeRecord* type = itemTypes->GetRecordById(id);
        // An id without a record and one classified as None get the same message. The continue
        // also guards the later uses of type.
        if (type == nullptr || type->ItemType == ItemType::None) {
            problems.push_back("item " + Quote(id) + " not classified by ConfigItemType");
            continue;
        }
        // A quantity is one number or a range joined by "_": "5" gives one bound, "10_20" gives
        // two.
        const auto bounds = engine::Split(parts[1], '_', engine::SplitEmpty::Drop);
        std::vector<float> numbers;
        for (size_t b = 0; b < bounds.size() && b < 2; ++b)
            if (auto v = engine::ParseFloat(bounds[b]); v && std::isfinite(*v)) numbers.push_back(*v);
        // Each bound read must have become a finite number: "10_x" has two bounds but one number
        // and is reported. The empty test is needed for a quantity of just "_", where both counts
        // are 0 and would agree. Past this point numbers[0] exists.
        if (bounds.empty() || numbers.size() != std::min<size_t>(bounds.size(), 2)) {
            problems.push_back("quantity " + Quote(parts[1]) + " of " + Quote(id) +
                               " is not a number or a range");
            continue;
        }
        // Equal bounds pass. There is no continue from here on, so one entry can give several
        // problems.
        if (numbers.size() == 2 && numbers[0] > numbers[1])
            problems.push_back("range " + Quote(parts[1]) + " of " + Quote(id) + " falls");
        // Testing the lower bound is enough: if it is not below 0, a negative upper bound makes
        // the range fall and is already reported.
        if (numbers[0] < 0) problems.push_back("quantity of " + Quote(id) + " below 0");
        // These kinds must come in whole units, and for a range both bounds are tested, so "1_2.5"
        // is reported. Other kinds, such as Gold, may have a fraction.
        const bool countsItems = type->ItemType == ItemType::Equipment ||
                                 type->ItemType == ItemType::EquipRan || type->ItemType == ItemType::Energy;
        if (countsItems && !std::all_of(numbers.begin(), numbers.end(), [](float v) { return IsWhole(v); }))
            problems.push_back("quantity " + Quote(parts[1]) + " of " + Quote(id) + " must be whole");
        if (type->ItemType == ItemType::Equipment) {
            // Each step of this chain needs the one before it, so only the first failure is
            // reported. The id must split into its parts before the item, rarity and level can be
            // looked up.
            const auto info = VantorUtils::GetEquipInfoFromFullId(id);
            if (!info)
                problems.push_back("equipment " + Quote(id) + " is not a full equipment id");
            else if (ConfigManager::Equipment()->GetById(info->Id) == nullptr)
                problems.push_back("equipment " + Quote(info->Id) + " not in ConfigEquipment");
            else if (!engine::EnumIsDefined(info->Rarity))
                problems.push_back("rarity of " + Quote(id) + " is no EquipmentRarity");
            else if (ConfigManager::EquipmentLevel()->GetByLevel(info->Level) == nullptr)
                problems.push_back("level of " + Quote(id) + " not in ConfigEquipmentLevel");
        } else if (type->ItemType == ItemType::EquipRan) {
            // Empty pieces are kept so that positions hold: in "equipR__X" the type is the empty
            // second piece and "X" stays third, where dropping the gap would make "X" the type.
            const auto pieces = engine::Split(id, '_', engine::SplitEmpty::Keep);
            std::optional<EquipmentType> slot;
            if (pieces.size() >= 2) {
                slot = engine::EnumParse<EquipmentType>(pieces[1]);
                // The slot may be written as a name or as a number. The number counts only when
                // the name did not parse and an enumerator has that value.
                if (auto n = engine::ParseInt32(pieces[1]);
                    !slot && n && engine::EnumIsDefined(static_cast<EquipmentType>(*n)))
                    slot = static_cast<EquipmentType>(*n);
            }
            // The size test protects the uses of pieces[1] and pieces[2] below. For
            // "equipR_None_BattleChapter1" the slot is None and "BattleChapter1" is looked up as
            // the rate set. None asks only that some equipment exists, while a named slot must
            // have items of its own.
            if (pieces.size() < 3)
                problems.push_back("random equipment " + Quote(id) + " is not equipR_<type>_<rate set>");
            else if (!slot)
                problems.push_back("random equipment " + Quote(id) + ": " + Quote(pieces[1]) +
                                   " is no EquipmentType");
            else if (ConfigManager::EquipmentRarityRate()->GetById(std::string(pieces[2])) == nullptr)
                problems.push_back("rarity-rate set " + Quote(pieces[2]) +
                                   " not in ConfigEquipmentRarityRate");
            else if (*slot == EquipmentType::None
                         ? !ConfigManager::Equipment()->HasData()
                         : ConfigManager::Equipment()->GetLstByType(*slot) == nullptr)
                problems.push_back("random equipment " + Quote(id) + " names a slot without items");
        }
    }
    return problems;
}

}  // namespace

// Tests how ids are classified first, then the reward texts. Both rest on ConfigItemType:
// RewardProblems picks its branch by the type found there, so a wrong classification would skip
// the equipment checks or apply the wrong ones.
void MenuDataCheck::CheckRewards() {
    // The ids the game's rewards use must be classified as their own kind.
    const ConfigItemType* itemTypes = ConfigManager::ItemType();
    std::vector<std::pair<std::string, ItemType>> ids = {{"Gold", ItemType::Gold},
                                                         {"Gem", ItemType::Gem},
                                                         {"EnhanceMat", ItemType::EnhanceMat},
                                                         {"Energy", ItemType::Energy},
                                                         {"equipR_None_BattleChapter1", ItemType::EquipRan}};
    // Each item is tried in two id forms, a short one with a single added part and a long one with
    // three. Both must read as Equipment, whatever the item's own id is.
    for (const auto& r : ConfigManager::Equipment()->Records()) {
        ids.emplace_back(r.Id + "_0", ItemType::Equipment);
        ids.emplace_back(r.Id + "_4_1_00000000-0000-0000-0000-000000000000", ItemType::Equipment);
    }
    for (const auto& [id, expected] : ids) {
        const ItemType got = itemTypes->GetItemType(id);
        if (got != expected)
            Add("ConfigItemType", 0, "",
                "id " + Quote(id) + " reads as " + engine::EnumName(got) + ", not " +
                    engine::EnumName(expected));
    }
    const auto& milestones = ConfigManager::MilestoneReward()->Records();
    for (size_t i = 0; i < milestones.size(); ++i) {
        // Needs its own test because RewardProblems finds nothing wrong with an empty text.
        if (milestones[i].Rewards.empty())
            Add("ConfigMilestoneReward", static_cast<int>(i) + 1, "Rewards", "no reward");
        for (const std::string& p : RewardProblems(milestones[i].Rewards))
            Add("ConfigMilestoneReward", static_cast<int>(i) + 1, "Rewards", p);
    }
    // The text comes from the record's GetListStringReward and not from one column, so the
    // findings leave the column empty.
    const auto& battleRewards = ConfigManager::BattleReward()->Records();
    for (size_t i = 0; i < battleRewards.size(); ++i)
        for (const std::string& p : RewardProblems(battleRewards[i].GetListStringReward()))
            Add("ConfigBattleReward", static_cast<int>(i) + 1, "", p);
}

}  // namespace Vantor
