// Milestone-reward, battle-reward and item-type tables: columns, lookups and matching rules.
#include <gtest/gtest.h>

#include "game/Config/ConfigBattleReward.h"
#include "game/Config/ConfigItemType.h"
#include "game/Config/ConfigMilestoneReward.h"
#include "support/Headless.h"

using namespace Vantor;
using engine::LogLevel;
using Strings = std::vector<std::string>;

namespace {

class RewardItemTypeTables : public testsupport::HeadlessTest {};

TEST_F(RewardItemTypeTables, MilestoneLookups) {
    ConfigMilestoneReward table;
    // The rows are deliberately out of order: the one with Index 3 comes before the one with Index
    // 2, so lookups by position would return the wrong row.
    table.LoadFromString(
        "Id\tChapter\tDay\tRewards\tIndex\n"
        "1_5\t1\t5\tGold:100\t1\n"
        "2_15\t2\t15\tGem:10;Gold:5\t3\n"
        "1_10\t1\t10\tGem:5\t2\n");
    const ConfigMilestoneRewardRecord* m = table.GetByChapterAndDay(2, 15);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Id, "2_15");
    EXPECT_EQ(m->Chapter, 2);
    EXPECT_EQ(m->Day, 15);
    EXPECT_EQ(m->Rewards, "Gem:10;Gold:5");
    EXPECT_EQ(m->Index, 3);
    EXPECT_EQ(table.GetById("1_10")->Index, 2);
    EXPECT_EQ(table.GetByIndex(2)->Id, "1_10");
    EXPECT_EQ(table.GetByIndex(4), nullptr);
    // Chapter 2 and day 5 both occur in the table, but in different rows. Both must match in the
    // same row for a hit.
    EXPECT_EQ(table.GetByChapterAndDay(2, 5), nullptr);
    ASSERT_NE(table.GetLstByChapter(1), nullptr);
    EXPECT_EQ(table.GetLstByChapter(1)->size(), 2u);
    // A chapter without rows gives a null list rather than an empty one, so callers have to test
    // the pointer first.
    EXPECT_EQ(table.GetLstByChapter(3), nullptr);
}

TEST_F(RewardItemTypeTables, BattleRewardByPositionAndItsRewardString) {
    ConfigBattleReward table;
    table.LoadFromString(
        "Day\tChapter\tMinGold\tMaxGold\tMinMaterial\tMaxMaterial\tRandomEquipment\tEnergy\n"
        "1\t2\t10\t20\t1\t3\t1\t5\n"
        "1\t1\t7\t8\t0\t0\t0\t0\n"
        "9\t2\t30\t40\t2\t4\t0\t6\n");
    // The chapter is the first argument and the day the second, the reverse of the order in the
    // method's name. Here (2, 1) means the first row of chapter 2.
    const ConfigBattleRewardRecord* day1 = table.GetRecordByDayAndChapter(2, 1);
    ASSERT_NE(day1, nullptr);
    EXPECT_EQ(day1->MinGold, 10);
    EXPECT_EQ(day1->MaxGold, 20);
    EXPECT_EQ(day1->MinMaterial, 1);
    EXPECT_EQ(day1->MaxMaterial, 3);
    EXPECT_EQ(day1->RandomEquipment, 1);
    EXPECT_EQ(day1->Energy, 5);
    // Each range is written as min_max, so 10 and 20 become "Gold:10_20". The row's chapter goes
    // into the equipment id, RandomEquipment becomes its amount, and no separator follows the last
    // piece.
    EXPECT_EQ(day1->GetListStringReward(), "Gold:10_20;EnhanceMat:1_3;equipR_None_BattleChapter2:1;Energy:5");
    // The chapter's second row serves day 2 whatever its Day cell says.
    EXPECT_EQ(table.GetRecordByDayAndChapter(2, 2)->MinGold, 30);
    // Zero amounts are still written out, so the string has the same four pieces for each of these
    // rows.
    EXPECT_EQ(table.GetRecordByDayAndChapter(1, 1)->GetListStringReward(),
              "Gold:7_8;EnhanceMat:0_0;equipR_None_BattleChapter1:0;Energy:0");
    // This has to come before the failing lookups below, since each of those logs an error.
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);

    // Chapter 2 has two rows, so day 3 is past the end and day 0 lies before the first, as days
    // count from 1. Chapter 3 has no rows. Each lookup gives null and logs one error, three in
    // total.
    for (auto [chapter, day] : {std::pair{2, 3}, std::pair{2, 0}, std::pair{3, 1}})
        EXPECT_EQ(table.GetRecordByDayAndChapter(chapter, day), nullptr) << chapter << "/" << day;
    EXPECT_TRUE(Logged(LogLevel::Error, "ConfigBattleReward has no row for chapter 2 and day 3"));
    EXPECT_EQ(CountLogged(LogLevel::Error), 3);
}

// Gold, Gem and Energy match by their Equal cell, Equipment by range or contained text, EnhanceMat
// by range and EquipRan by contained text. EquipRan must stand before Equipment, because an id
// such as "equipR_None_BattleChapter1" contains both "equipR" and "_" and the earlier row wins.
constexpr const char* kItemTypes =
    "ItemType\tSubCategory\tCategory\tEqual\tRangeMin\tRangeMax\tContain\n"
    "Gold\tCoin\tCurrency\tGold\t0\t0\t\n"
    "Gem\tJewel\tCurrency\tGem\t0\t0\t\n"
    "EquipRan\tRandom\tGear\t\t0\t0\tequipR\n"
    "Equipment\tFixed\tGear\t\t1000\t1999\t_\n"
    "Energy\tCoin\tCurrency\tEnergy\t0\t0\t\n"
    "EnhanceMat\tStone\tMisc\t\t0\t5\t\n";

TEST_F(RewardItemTypeTables, ItemTypeMatchesExactThenRangeThenContainInFileOrder) {
    ConfigItemType table;
    table.LoadFromString(kItemTypes);
    ASSERT_EQ(table.Records().size(), 6u);
    // This row fills both the range and the Contain cell, so it shows every column but Equal with
    // a value of its own.
    const ConfigItemTypeRecord& equip = table.Records()[3];
    EXPECT_EQ(equip.ItemType, ItemType::Equipment);
    EXPECT_EQ(equip.SubCategory, "Fixed");
    EXPECT_EQ(equip.Category, "Gear");
    EXPECT_EQ(equip.Equal, "");
    EXPECT_EQ(equip.RangeMin, 1000);
    EXPECT_EQ(equip.RangeMax, 1999);
    EXPECT_EQ(equip.Contain, "_");

    struct Case {
        const char* id;
        ItemType type;
    };
    // The numeric ids are tested against the ranges: 1005 and 1500 fall within 1000 to 1999, 2000
    // is just outside, and 3 falls within 0 to 5. "helmet_1_2_3_uid" is no number and has no
    // "equipR", so only the "_" of Equipment matches it.
    const Case cases[] = {
        {"Gold", ItemType::Gold},
        {"Gem", ItemType::Gem},
        {"gold", ItemType::None},                            // exact comparison
        {"equipR_None_BattleChapter1", ItemType::EquipRan},  // matches the rows of equipR and "_": the first
        {"helmet_1_2_3_uid", ItemType::Equipment},
        {"1005", ItemType::Equipment},
        {" +1500 ", ItemType::Equipment},  // blanks and a sign are allowed
        {"2000", ItemType::None},
        {"3", ItemType::EnhanceMat},
        {"0", ItemType::None},     // 0 never matches a range, even one starting at 0
        {"", ItemType::EquipRan},  // an empty id equals the first empty Equal cell
        {"Energy", ItemType::Energy},
    };
    for (const Case& c : cases) EXPECT_EQ(table.GetItemType(c.id), c.type) << c.id;
    // The pointer refers to the table's own record, not to a copy.
    EXPECT_EQ(table.GetRecordById("Gold"), &table.Records()[0]);
    EXPECT_EQ(table.GetRecordById("Nothing"), nullptr);
    EXPECT_EQ(table.GetSubCategory("Energy"), "Coin");
    // Category lookups use the same matching as GetItemType: "1005" equals no cell but lies in the
    // range of Equipment, whose category is Gear.
    EXPECT_EQ(table.GetCategory("1005"), "Gear");
    // An id that matches no row gives an empty string, so callers need no null check here.
    EXPECT_EQ(table.GetSubCategory("Nothing"), "");
    EXPECT_EQ(table.GetCategory("Nothing"), "");
}

TEST_F(RewardItemTypeTables, ItemTypeIndexesAndSubCategoriesInFirstAppearanceOrder) {
    ConfigItemType table;
    table.LoadFromString(kItemTypes);
    EXPECT_EQ(table.GetRecordByItemType(ItemType::Gem), &table.Records()[1]);
    EXPECT_EQ(table.GetRecordByItemType(ItemType::None), nullptr);
    ASSERT_NE(table.GetLstRecordInSubCategory("Coin"), nullptr);
    EXPECT_EQ(table.GetLstRecordInSubCategory("Coin")->size(), 2u);
    EXPECT_EQ(table.GetLstRecordInCategory("Gear")->size(), 2u);
    EXPECT_EQ(table.GetLstRecordInCategory("None"), nullptr);
    // The Currency rows have the subcategories Coin, Jewel and Coin. The repeated one is listed
    // once, at the place where it first occurred.
    EXPECT_EQ(table.GetSubCategoryInCategory("Currency"), (Strings{"Coin", "Jewel"}));
    // The lookups above for ItemType::None and category "None" returned null without logging. Only
    // GetSubCategoryInCategory, called next, reports an unknown category.
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
    EXPECT_EQ(table.GetSubCategoryInCategory("Nothing"), Strings{});
    EXPECT_TRUE(Logged(LogLevel::Error, "ConfigItemType has no rows in category Nothing"));
}

}  // namespace
