// Stat-string getters of the event kind rows: options, costs and rewards as stat changes.
#include <gtest/gtest.h>

#include "game/Config/ConfigDiscover.h"
#include "game/Config/ConfigRiskyEncounterBattle.h"
#include "game/Config/ConfigSacrificeLearnSkill.h"
#include "game/Config/ConfigSacrificeRecruit.h"
#include "game/Config/ConfigTradeResource.h"

using namespace Vantor;
using Pairs = std::vector<std::pair<EventStatsReward, std::string>>;

namespace {

// Copies each entry's StatType and NumStr, in list order, into plain pairs. One EXPECT_EQ then
// checks content, order and count together, and a failure shows the whole list.
Pairs ToPairs(const EventStatRewardList& list) {
    Pairs out;
    for (const auto& m : list) out.emplace_back(m.StatType, m.NumStr);
    return out;
}

}  // namespace

// The three reward cells become one flat list, in the order Reward1, Reward2, Reward3. An empty
// cell adds nothing and leaves no gap, so "Gold:10", "" and "Food:3" give two entries.
TEST(EventStatStrings, RiskyRewardsSkipEmptyCellsAndPieces) {
    struct Case {
        std::string r1, r2, r3;
        Pairs expected;
    };
    // The second case ends each cell with ";", and the empty piece after it must not become an
    // entry. In the third case "Food" has no value, so it is dropped while Gold and HpRate on
    // either side stay.
    const Case cases[] = {
        {"Gold:10", "", "Food:3", {{EventStatsReward::Gold, "10"}, {EventStatsReward::Food, "3"}}},
        {"Gold:10;",
         "Food:2;",
         "Exp:1;",
         {{EventStatsReward::Gold, "10"}, {EventStatsReward::Food, "2"}, {EventStatsReward::EXP, "1"}}},
        {"Gold:10",
         "Food",
         "HpRate:0.5",
         {{EventStatsReward::Gold, "10"}, {EventStatsReward::HpRate, "0.5"}}},
        {"", "", "", {}},
    };
    for (const Case& c : cases) {
        ConfigRiskyEncounterBattleRecord row;
        row.Reward1 = c.r1;
        row.Reward2 = c.r2;
        row.Reward3 = c.r3;
        EXPECT_EQ(ToPairs(row.GetListReward()), c.expected) << c.r1 << "|" << c.r2 << "|" << c.r3;
    }
}

TEST(EventStatStrings, DiscoverAndTradeJoinTheirCells) {
    ConfigDiscoverRecord discover;
    discover.Option1 = "Gold:25";
    EXPECT_EQ(ToPairs(discover.GetDictOption()), (Pairs{{EventStatsReward::Gold, "25"}}));
    // The getter is called again after this change, so it must read the cells as they are now. A
    // result kept from the first call would lack MaxHpRate.
    discover.Option2 = "MaxHpRate:0.1";
    EXPECT_EQ(ToPairs(discover.GetDictOption()),
              (Pairs{{EventStatsReward::Gold, "25"}, {EventStatsReward::MaxHpRate, "0.1"}}));

    ConfigTradeResourceRecord trade;
    // Gold and Food each occur once as a reward and once as a cost, with different numbers, so a
    // getter that read the wrong cells would fail.
    trade.Reward1 = "Food:5";
    trade.Cost1 = "Gold:-10";
    trade.Reward2 = "Gold:8";
    trade.Cost2 = "Food:-4";
    EXPECT_EQ(ToPairs(trade.GetStatOptions()),
              (Pairs{{EventStatsReward::Food, "5"}, {EventStatsReward::Gold, "8"}}));
    EXPECT_EQ(ToPairs(trade.GetStatCost()),
              (Pairs{{EventStatsReward::Gold, "-10"}, {EventStatsReward::Food, "-4"}}));
}

TEST(EventStatStrings, SacrificeOptionsAreSingleEntriesOrNone) {
    ConfigSacrificeRecruitRecord recruit;
    recruit.Cost1 = "HpRate:-0.2";
    // The result has one slot per cost cell, so a cell that cannot be a single entry still holds
    // its place as an empty optional.
    recruit.Cost2 = "Food:-3;Gold:-1";  // two pairs: not one entry
    const auto options = recruit.GetStatOptions();
    ASSERT_EQ(options.size(), 2u);
    ASSERT_TRUE(options[0].has_value());
    EXPECT_EQ(options[0]->StatType, EventStatsReward::HpRate);
    EXPECT_EQ(options[0]->NumStr, "-0.2");
    EXPECT_FALSE(options[1].has_value());

    ConfigSacrificeLearnSkillRecord learn;
    // Lower-case "gold" still resolves to EventStatsReward::Gold, so stat names in these cells are
    // matched without regard to case.
    learn.Cost1 = "gold:-10";
    const auto learnOptions = learn.GetStatOptions();
    ASSERT_EQ(learnOptions.size(), 2u);
    ASSERT_TRUE(learnOptions[0].has_value());
    EXPECT_EQ(learnOptions[0]->StatType, EventStatsReward::Gold);
    EXPECT_FALSE(learnOptions[1].has_value());  // empty cell
}
