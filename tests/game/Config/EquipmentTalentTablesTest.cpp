// Equipment, level, rarity, rarity-rate, talent and apprentice tables; perk strings.
#include <gtest/gtest.h>

#include "game/Config/ConfigApprentice.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigEquipmentRarity.h"
#include "game/Config/ConfigEquipmentRarityRate.h"
#include "game/Config/ConfigTalent.h"
#include "support/Headless.h"

using namespace Vantor;
using engine::LogLevel;

namespace {

// Loads equipment, talent and apprentice tables from tab-separated texts with a header line, and
// checks the bonuses worked out from perk strings. GetPerkBonusByRarity reads the column of one
// rarity, while GetFullPerkBonus adds the columns up to that rarity onto the bonus passed in, so a
// caller starts with a fresh one. ConfigEquipmentLevel::MaxLevel is static and follows the latest
// load, so it is checked right after the load it belongs to.
class EquipmentTalentTables : public testsupport::HeadlessTest {};

// CritRate:0.01 stands in three columns of helmet_1, so a sum over rarities shows as a multiple of
// 0.01. The other rows have empty perk cells, and the last one writes its type in lower case.
constexpr const char* kEquipment =
    "Id\tType\tName\tBaseAtk\tRarePerk\tEpicPerk\tLegendaryPerk\tMythicalPerk\n"
    "helmet_1\tHelmet\tCap\t12.5\tCritRate:0.01\tCritRate:0.01\tCritRate:0.01;AtkSpd:0.2\tCritDmg:0.5\n"
    "armor_1\tArmor\tVest\t20\tAtkRate:0.1;AtkRate:0.05\t\t\t\n"
    "helmet_2\thelmet\tHat\t30\t\t\t\t\n";

TEST_F(EquipmentTalentTables, EquipmentColumnsAndLookups) {
    ConfigEquipment table;
    table.LoadFromString(kEquipment);
    ASSERT_EQ(table.Records().size(), 3u);
    const ConfigEquipmentRecord* cap = table.GetById("helmet_1");
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->Type, EquipmentType::Helmet);
    EXPECT_EQ(cap->Name, "Cap");
    EXPECT_DOUBLE_EQ(cap->BaseAtk, 12.5);
    EXPECT_EQ(cap->RarePerk, "CritRate:0.01");
    EXPECT_EQ(cap->EpicPerk, "CritRate:0.01");
    EXPECT_EQ(cap->LegendaryPerk, "CritRate:0.01;AtkSpd:0.2");
    EXPECT_EQ(cap->MythicalPerk, "CritDmg:0.5");
    EXPECT_EQ(table.GetById("helmet_3"), nullptr);

    const auto* helmets = table.GetLstByType(EquipmentType::Helmet);
    ASSERT_NE(helmets, nullptr);
    // Two rows, because the type cell "helmet" also reads as Helmet. The kind inside a perk string
    // is stricter and must match in case.
    ASSERT_EQ(helmets->size(), 2u);
    EXPECT_EQ((*helmets)[1]->Id, "helmet_2");
    // A type without rows gives null, not an empty list.
    EXPECT_EQ(table.GetLstByType(EquipmentType::Shoes), nullptr);
}

TEST_F(EquipmentTalentTables, PerkStringsAddUpAndSkipMalformedEntries) {
    struct Case {
        const char* text;
        EquipmentPerkBonus expected;
    };
    // An entry counts only if it splits at colons into exactly a kind and a number; a bad one is
    // skipped and the others still add up. The expected values stand in the order Atk, CritRate,
    // CritDamage, AtkSpeed, so "2:0.5" lands in the third place.
    const Case cases[] = {
        {"AtkRate:0.1;AtkRate:0.05", {0.15f, 0, 0, 0}},
        {"CritRate:0.02;CritDmg:0.5;AtkSpd:0.25", {0, 0.02f, 0.5f, 0.25f}},
        {"atkrate:0.1;CritRate:0.02", {0, 0.02f, 0, 0}},        // kind in lower case: skipped
        {"AtkRate:0.1:2;AtkSpd:1", {0, 0, 0, 1}},               // three parts: skipped
        {"AtkRate:x;;AtkRate;CritRate:0.5;", {0, 0.5f, 0, 0}},  // no number, empty, no colon
        {"2:0.5;7:1;-1:1", {0, 0, 0.5f, 0}},                    // a member's number counts, others not
        {"", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A new bonus for each case, so that nothing from the previous text can enter the sums.
        EquipmentPerkBonus bonus;
        ConfigEquipmentRecord::ParsePerkString(c.text, bonus);
        EXPECT_FLOAT_EQ(bonus.Atk, c.expected.Atk) << c.text;
        EXPECT_FLOAT_EQ(bonus.CritRate, c.expected.CritRate) << c.text;
        EXPECT_FLOAT_EQ(bonus.CritDamage, c.expected.CritDamage) << c.text;
        EXPECT_FLOAT_EQ(bonus.AtkSpeed, c.expected.AtkSpeed) << c.text;
    }
}

TEST_F(EquipmentTalentTables, PerkBonusByRarityAndFullBonusUpToTheRarity) {
    ConfigEquipment table;
    table.LoadFromString(kEquipment);
    const ConfigEquipmentRecord& cap = *table.GetById("helmet_1");

    const EquipmentPerkBonus common = cap.GetPerkBonusByRarity(EquipmentRarity::Common);
    // Common has no perk column in the table, so all four parts stay zero.
    EXPECT_EQ(common.Atk + common.CritRate + common.CritDamage + common.AtkSpeed, 0.f);
    const EquipmentPerkBonus legendaryOnly = cap.GetPerkBonusByRarity(EquipmentRarity::Legendary);
    // The Legendary column alone gives 0.01; the sum over the lower rarities as well is 0.03, as
    // checked below.
    EXPECT_FLOAT_EQ(legendaryOnly.CritRate, 0.01f);
    EXPECT_FLOAT_EQ(legendaryOnly.AtkSpeed, 0.2f);
    EXPECT_FLOAT_EQ(cap.GetPerkBonusByRarity(EquipmentRarity::Mythical).CritDamage, 0.5f);
    // 9 is not a member of the enum. Such a value gives no bonus instead of falling back to the
    // highest column.
    EXPECT_FLOAT_EQ(cap.GetPerkBonusByRarity(static_cast<EquipmentRarity>(9)).CritDamage, 0.f);

    EquipmentPerkBonus sum;
    cap.GetFullPerkBonus(EquipmentRarity::Legendary, sum);
    // Rare, Epic and Legendary each add 0.01.
    EXPECT_FLOAT_EQ(sum.CritRate, 0.03f);
    EXPECT_FLOAT_EQ(sum.CritDamage, 0.f);                   // the Mythical column is above Legendary
    cap.GetFullPerkBonus(EquipmentRarity::Legendary, sum);  // not reset: adds again
    EXPECT_FLOAT_EQ(sum.CritRate, 0.06f);
    EXPECT_FLOAT_EQ(sum.AtkSpeed, 0.4f);

    EquipmentPerkBonus each[5];
    // The casts from 0 to 4 run from Common to Mythical, each into its own bonus. Index 2 sums
    // Rare and Epic to 0.02, and index 4 stays at 0.03 because the Mythical cell holds only
    // CritDmg.
    for (int r = 0; r < 5; ++r) cap.GetFullPerkBonus(static_cast<EquipmentRarity>(r), each[r]);
    EXPECT_FLOAT_EQ(each[0].CritRate, 0.f);
    EXPECT_FLOAT_EQ(each[1].CritRate, 0.01f);
    EXPECT_FLOAT_EQ(each[2].CritRate, 0.02f);
    EXPECT_FLOAT_EQ(each[4].CritRate, 0.03f);
    EXPECT_FLOAT_EQ(each[4].CritDamage, 0.5f);
}

TEST_F(EquipmentTalentTables, LevelsRarityAndRarityRates) {
    ConfigEquipmentLevel levels;
    levels.LoadFromString("Level\tCost\tAtkBonus\n1\t0\t0\n2\t10\t0.1\n3\t25\t0.25\n");
    // Taken from the last row, so the order of the rows matters: the highest level has to come
    // last.
    EXPECT_EQ(ConfigEquipmentLevel::MaxLevel, 3);
    ASSERT_NE(levels.GetByLevel(2), nullptr);
    EXPECT_EQ(levels.GetByLevel(2)->Cost, 10);
    EXPECT_FLOAT_EQ(levels.GetByLevel(3)->AtkBonus, 0.25f);
    EXPECT_EQ(levels.GetByLevel(4), nullptr);

    // A header-only table has no last row: logged, MaxLevel 0 instead of a crash.
    ConfigEquipmentLevel empty;
    empty.LoadFromString("Level\tCost\tAtkBonus\n");
    // The member is shared by all tables of this class, so this load overwrites the 3 left by the
    // table above, which still holds its rows.
    EXPECT_EQ(ConfigEquipmentLevel::MaxLevel, 0);
    EXPECT_TRUE(Logged(LogLevel::Error, "ConfigEquipmentLevel has no rows: MaxLevel is 0"));

    ConfigEquipmentRarity rarity;
    rarity.LoadFromString("Rarity\tAtkBonus\nCommon\t0\nEpic\t0.5\n");
    ASSERT_NE(rarity.GetByRarity(EquipmentRarity::Epic), nullptr);
    EXPECT_FLOAT_EQ(rarity.GetByRarity(EquipmentRarity::Epic)->AtkBonus, 0.5f);
    // Rare lies between the two listed rarities but has no row, and the lookup gives null rather
    // than the nearest one.
    EXPECT_EQ(rarity.GetByRarity(EquipmentRarity::Rare), nullptr);

    ConfigEquipmentRarityRate rates;
    rates.LoadFromString("Id\tCommon\tRare\tEpic\tLegendary\tMysthical\nBattleChapter1\t50\t30\t15\t4\t1\n");
    const ConfigEquipmentRarityRateRecord* set = rates.GetById("BattleChapter1");
    ASSERT_NE(set, nullptr);
    EXPECT_FLOAT_EQ(set->Common, 50);
    EXPECT_FLOAT_EQ(set->Rare, 30);
    EXPECT_FLOAT_EQ(set->Epic, 15);
    EXPECT_FLOAT_EQ(set->Legendary, 4);
    EXPECT_FLOAT_EQ(set->Mysthical, 1);
    EXPECT_EQ(rates.GetById("BattleChapter2"), nullptr);
}

TEST_F(EquipmentTalentTables, TalentByTypeAndLevel) {
    ConfigTalent table;
    table.LoadFromString(
        "Id\tType\tLevel\tApprentice\tBonus\tCost\n"
        "Atk_1\tAtk\t1\t1\t0.05\t100\n"
        "Atk_3\tAtk\t3\t2\t0.15\t300\n"
        "Hp_1\tHp\t1\t1\t20\t80\n");
    // Matches type and level exactly. Atk has rows for levels 1 and 3 only, so asking for level 2
    // below gives null and not the row of level 1.
    const ConfigTalentRecord* atk3 = table.GetByTypeAndLevel(TalentType::Atk, 3);
    ASSERT_NE(atk3, nullptr);
    EXPECT_EQ(atk3->Id, "Atk_3");
    EXPECT_EQ(atk3->Type, TalentType::Atk);
    EXPECT_EQ(atk3->Level, 3);
    EXPECT_EQ(atk3->Apprentice, 2);
    EXPECT_DOUBLE_EQ(atk3->Bonus, 0.15);
    EXPECT_EQ(atk3->Cost, 300);
    EXPECT_EQ(table.GetByTypeAndLevel(TalentType::Atk, 2), nullptr);
    EXPECT_EQ(table.GetByTypeAndLevel(TalentType::Food, 1), nullptr);
    ASSERT_NE(table.GetLstByType(TalentType::Atk), nullptr);
    EXPECT_EQ(table.GetLstByType(TalentType::Atk)->size(), 2u);
    // As with equipment, a type without rows gives null, so the size may be read only after a
    // check.
    EXPECT_EQ(table.GetLstByType(TalentType::Food), nullptr);
}

// The current row is the last one whose Point the total has reached, and the next row is the one
// that stops the walk, so rows must stand in rising Point order. A total of 10 already has rank 2
// with 25 as its next goal, 24 is still rank 2, and 30 is past the last row and has no next.
TEST_F(EquipmentTalentTables, ApprenticeRanksWalkToTheFirstRowAboveTheTotal) {
    ConfigApprentice table;
    table.LoadFromString("Point\tApprentice\tGoldReward\n0\t1\t0\n10\t2\t50\n25\t3\t90\n");
    EXPECT_EQ(table.Records()[1].GoldReward, 50);
    struct Case {
        int total, rank, cur, next;  // point of the current / next row, -1 for none
    };
    for (const Case& c : {Case{0, 1, 0, 10}, Case{9, 1, 0, 10}, Case{10, 2, 10, 25}, Case{24, 2, 10, 25},
                          Case{30, 3, 25, -1}}) {
        EXPECT_EQ(table.GetApprenticeByPoint(c.total), c.rank) << c.total;
        const ConfigApprenticeRecord* cur = table.GetCurRecordByPoint(c.total);
        const ConfigApprenticeRecord* next = table.GetNextRecordByPoint(c.total);
        // Null is compared as -1, a Point that no row uses, so a missing row cannot pass for a
        // real one.
        EXPECT_EQ(cur ? cur->Point : -1, c.cur) << c.total;
        EXPECT_EQ(next ? next->Point : -1, c.next) << c.total;
    }

    ConfigApprentice late;
    late.LoadFromString("Point\tApprentice\tGoldReward\n5\t4\t0\n");
    // The only row starts at 5, above the total. The rank falls back to 1 and not to the 4 of that
    // row, there is no current row, and the row itself is the next one.
    EXPECT_EQ(late.GetApprenticeByPoint(2), 1);
    EXPECT_EQ(late.GetCurRecordByPoint(2), nullptr);
    EXPECT_EQ(late.GetNextRecordByPoint(2)->Point, 5);
    // Nothing was loaded, and the rank is still 1 however high the total, so a caller gets a
    // usable rank from an empty table.
    ConfigApprentice none;
    EXPECT_EQ(none.GetApprenticeByPoint(100), 1);
}

}  // namespace
