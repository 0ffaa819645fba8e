// The chapter plan table: columns, chapter rows and the parsed event list.
#include <gtest/gtest.h>

#include "GameTableTestSupport.h"
#include "game/Config/ConfigChapterDay.h"

using namespace Vantor;
using gametables::TableText;
using Events = std::vector<EventType>;

// Feeds short row texts to the chapter plan table and reads them back by chapter, then works on a
// bare record to test its event list alone. Rows are grouped by chapter in text order, so the
// tests pick them by index. ListEvents reads the Events text on first use and keeps the result, so
// the order of assigning and reading matters.
TEST(ConfigChapterDay, ColumnsAndChapterRows) {
    ConfigChapterDay table;
    table.LoadFromString(
        TableText({"1|1|1|Start|0|1|1", "2|5|1|Battle;Recruit|true|false|0", "1|3|2|Battle|0|0|0"}));
    const auto* days = table.GetListDays(1);
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->size(), 2u);
    const ConfigChapterDayRecord& range = *(*days)[1];
    EXPECT_EQ(range.DayMin, 2);
    EXPECT_EQ(range.DayMax, 5);
    EXPECT_EQ(range.Chapter, 1);
    EXPECT_EQ(range.Events, "Battle;Recruit");
    EXPECT_TRUE(range.IsSort);
    EXPECT_FALSE(range.IsShow);
    EXPECT_FALSE(range.IsNail);
    EXPECT_TRUE((*days)[0]->IsShow);
    EXPECT_TRUE((*days)[0]->IsNail);
    // A chapter without rows gives null, not an empty list, so a caller has to test the pointer
    // first.
    EXPECT_EQ(table.GetListDays(3), nullptr);
}

TEST(ConfigChapterDay, ListEventsReadsNamesAndDropsNone) {
    struct Case {
        std::string events;
        Events expected;
    };
    // Empty parts, None and unknown names drop out, while repeats stay: "Battle;Battle" gives two
    // events.
    const Case cases[] = {
        {"Battle;;Recruit", {EventType::Battle, EventType::Recruit}},
        {"None", {}},
        {" recruit ", {EventType::Recruit}},
        {"", {}},
        {"Bogus;Spin;", {EventType::Spin}},
        {"BOSSBATTLE;5", {EventType::BossBattle, EventType::Battle}},  // a member's number also reads
        {"Battle;Battle", {EventType::Battle, EventType::Battle}},
    };
    for (const Case& c : cases) {
        ConfigChapterDayRecord row;
        row.Events = c.events;
        EXPECT_EQ(row.ListEvents(), c.expected) << "[" << c.events << "]";
    }
}

TEST(ConfigChapterDay, ListEventsIsKeptUntilReplaced) {
    ConfigChapterDayRecord row;
    row.Events = "Spin";
    const Events& first = row.ListEvents();
    EXPECT_EQ(first, Events{EventType::Spin});
    // The list was already read, so this new text has no effect on it; SetListEvents below does
    // replace it.
    row.Events = "Battle";
    EXPECT_EQ(row.ListEvents(), Events{EventType::Spin});
    row.SetListEvents({EventType::Discover});
    EXPECT_EQ(row.ListEvents(), Events{EventType::Discover});
}
