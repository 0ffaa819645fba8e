// Wheel, food-consumption, dialog and action-option tables: columns, indexes and lookups.
#include <gtest/gtest.h>

#include "game/Config/ConfigActionOption.h"
#include "game/Config/ConfigDialog.h"
#include "game/Config/ConfigFoodConsume.h"
#include "game/Config/ConfigLuckyWheel.h"
#include "game/Config/ConfigRiskyWheel.h"
#include "support/Headless.h"

using namespace Vantor;
using engine::LogLevel;

namespace {

// Both wheel tables load this text. The Wheel2 row stands between rows of Wheel1, so the tests
// also show that rows of one id need not be adjacent. One luck type is written in lower case on
// purpose.
constexpr const char* kWheel =
    "Id\tChapter\tIndexSlot\tLuckType\tReward\tAlterReward\tRate\n"
    "Wheel1\t1\t1\tMinorFortune\tGold:50\tFood:1\t0.25\n"
    "Wheel1\t1\t2\tBadLuck\tHpRate:-0.1\t\t0.4\n"
    "Wheel2\t2\t1\tbadluck\tFood:-5\t\t0.75\n"
    "Wheel1\t1\t3\tBadLuck\tGold:-20\t\t0.9\n";

class WheelFoodDialogTables : public testsupport::HeadlessTest {};

TEST_F(WheelFoodDialogTables, LuckyWheelColumnsAndKeyedRows) {
    ConfigLuckyWheel table;
    table.LoadFromString(kWheel);
    ASSERT_EQ(table.Records().size(), 4u);
    const ConfigLuckyWheelRecord& r = table.Records()[1];
    EXPECT_EQ(r.Id, "Wheel1");
    EXPECT_EQ(r.Chapter, 1);
    EXPECT_EQ(r.IndexSlot, 2);
    EXPECT_EQ(r.LuckType, LuckType::BadLuck);
    EXPECT_EQ(r.Reward, "HpRate:-0.1");
    // Two tabs in a row make an empty cell, which is kept as an empty string, so the rate after it
    // still lands in its own column.
    EXPECT_EQ(r.AlterReward, "");
    EXPECT_FLOAT_EQ(r.Rate, 0.4f);
    EXPECT_EQ(table.Records()[0].AlterReward, "Food:1");

    // The list gathers the first, second and fourth rows of the text and skips the Wheel2 row
    // between them. Index 2 is therefore the slot numbered 3.
    const auto* slots = table.GetListRewardById("Wheel1");
    ASSERT_NE(slots, nullptr);
    ASSERT_EQ(slots->size(), 3u);
    EXPECT_EQ((*slots)[2]->IndexSlot, 3);  // file order
    ASSERT_NE(table.GetListRewardByChapter(2), nullptr);
    EXPECT_EQ(table.GetListRewardByChapter(2)->front()->Id, "Wheel2");
    // Wheel ids are compared exactly, unlike the luck type cells, where "badluck" is accepted.
    EXPECT_EQ(table.GetListRewardById("wheel1"), nullptr);
    EXPECT_EQ(table.GetListRewardByChapter(3), nullptr);
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);  // multi indexes never log duplicates
}

TEST_F(WheelFoodDialogTables, RiskyWheelBadLuckRateIsTheFirstBadLuckSlot) {
    ConfigRiskyWheel table;
    // The added row relies on kWheel ending in a line break; without it the text would run on into
    // the last Wheel1 row.
    table.LoadFromString(std::string(kWheel) + "Safe\t3\t1\tNormal\tGold:1\t\t0.5\n");
    // Slot 1 has rate 0.25 but is MinorFortune, so it is passed over. Slot 2 supplies 0.4, and the
    // 0.9 of slot 3 is neither added nor preferred.
    EXPECT_FLOAT_EQ(table.GetBadLuckRate("Wheel1"), 0.4f);  // two bad-luck slots: the first
    // This row spells its type "badluck". The result 0.75 shows that the cell was still read as
    // BadLuck.
    EXPECT_FLOAT_EQ(table.GetBadLuckRate("Wheel2"), 0.75f);
    // A wheel without a bad-luck slot gives 0 and logs nothing. An unknown id also gives 0, so
    // only the logged error tells the two apart, which is why the error count is checked between
    // these calls.
    EXPECT_FLOAT_EQ(table.GetBadLuckRate("Safe"), 0.f);
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
    EXPECT_FLOAT_EQ(table.GetBadLuckRate("Nothing"), 0.f);
    EXPECT_TRUE(Logged(LogLevel::Error, "ConfigRiskyWheel has no rows for id Nothing"));
    ASSERT_NE(table.GetListRewardById("Wheel2"), nullptr);
    EXPECT_EQ(table.GetListRewardByChapter(3)->size(), 1u);

    // The lucky wheel may use the same ids: the tables are separate.
    ConfigLuckyWheel lucky;
    // The first line is skipped whatever it holds, so a one-letter header is enough.
    lucky.LoadFromString("h\nWheel1\t9\t1\tNormal\tGold:1\t\t0\n");
    EXPECT_EQ(lucky.GetListRewardById("Wheel1")->size(), 1u);
    EXPECT_EQ(table.GetListRewardById("Wheel1")->size(), 3u);
}

TEST_F(WheelFoodDialogTables, FoodConsumeIsReadByPositionAmongTheChapterRows) {
    ConfigFoodConsume table;
    // SurvivorCount cells say nothing: row n of the chapter serves n survivors.
    table.LoadFromString(
        "SurvivorCount\tChapter\tFood\tMaxHPRate\tGold\n"
        "7\t1\t-2\t-0.05\t10\n"
        "7\t2\t-9\t-0.5\t90\n"
        "7\t1\t-4\t-0.1\t20\n"
        "7\t1\t-6\t-0.15\t30\n"
        "7\t1\t-8\t-0.2\t40\n");
    ASSERT_EQ(table.Records().size(), 5u);
    struct Case {
        int chapter, count, food, gold;
    };
    // The count is a zero-based position among the rows of that chapter. For chapter 1, count 1
    // gives the row with food -4 although a chapter 2 row stands before it in the text, and count
    // 3 gives the fourth and last.
    for (const Case& c : {Case{1, 0, -2, 10}, Case{1, 1, -4, 20}, Case{1, 3, -8, 40}, Case{2, 0, -9, 90}}) {
        const ConfigFoodConsumeRecord* row = table.GetByChapterAndCount(c.chapter, c.count);
        ASSERT_NE(row, nullptr) << c.chapter << "/" << c.count;
        EXPECT_EQ(row->Food, c.food);
        EXPECT_EQ(row->Gold, c.gold);
    }
    EXPECT_FLOAT_EQ(table.GetByChapterAndCount(1, 2)->MaxHPRate, -0.15f);
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);

    // Beyond the rows, negative counts and chapters without rows: a logged data error, null.
    EXPECT_EQ(table.GetByChapterAndCount(1, 4), nullptr);
    // Chapter 1 has four rows at positions 0 to 3, so a count of 4 is the first one past the end.
    // It is not clamped to the last row.
    EXPECT_TRUE(Logged(LogLevel::Error, "ConfigFoodConsume has no row for chapter 1 and survivor count 4"));
    EXPECT_EQ(table.GetByChapterAndCount(1, -1), nullptr);
    EXPECT_EQ(table.GetByChapterAndCount(5, 0), nullptr);
    // One error for each of the three failed lookups; the successful ones above added none.
    EXPECT_EQ(CountLogged(LogLevel::Error), 3);
}

TEST_F(WheelFoodDialogTables, DialogAndActionOptionByUniqueId) {
    ConfigDialog dialog;
    dialog.LoadFromString(
        "Id\tContent\tType\tAcceptText\tDeclineText\n"
        "Day1\tA new day {0}\tConfirm\tGo\tStay\n"
        "Starving\tNo food\t\t\t\n"
        "Day1\tDuplicate\tBattle\t\t\n");
    // The duplicate stays in Records; only the lookup by id ignores it. Code that walks the
    // records will therefore meet Day1 twice.
    ASSERT_EQ(dialog.Records().size(), 3u);
    const ConfigDialogRecord* day1 = dialog.GetById("Day1");
    ASSERT_NE(day1, nullptr);
    EXPECT_EQ(day1->Content, "A new day {0}");  // the first row of a duplicated id
    EXPECT_EQ(day1->Type, DialogType::Confirm);
    EXPECT_EQ(day1->AcceptText, "Go");
    EXPECT_EQ(day1->DeclineText, "Stay");
    // The empty Type cell reads as DialogType::None and does not cause the row to be refused.
    EXPECT_EQ(dialog.GetById("Starving")->Type, DialogType::None);
    EXPECT_EQ(dialog.GetById("day1"), nullptr);
    // The message gives the record type and then the repeated id, which is enough to find the row
    // in the data.
    EXPECT_TRUE(Logged(LogLevel::Error, "Trung id: ConfigDialogRecord,Day1"));

    ConfigActionOption options;
    // The header and the single row share one literal, so the line break after "Dialog2" is what
    // separates them.
    options.LoadFromString("Id\tDialogType\tNumOption\tDialog1\tDialog2\nOpt\tAcceptDecline\t2\tA\tB\n");
    const ConfigActionOptionRecord* opt = options.GetById("Opt");
    ASSERT_NE(opt, nullptr);
    EXPECT_EQ(opt->DialogType, DialogType::AcceptDecline);
    EXPECT_EQ(opt->NumOption, 2);
    EXPECT_EQ(opt->Dialog1, "A");
    EXPECT_EQ(opt->Dialog2, "B");
    EXPECT_EQ(options.GetById("Other"), nullptr);
}

}  // namespace
