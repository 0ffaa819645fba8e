// The seven odds tables: columns, chapter lookups and weight maps in draw order.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "GameTableTestSupport.h"
#include "game/Config/ConfigBadLuckRate.h"
#include "game/Config/ConfigChoiceEventRate.h"
#include "game/Config/ConfigFortuneRate.h"
#include "game/Config/ConfigRandomEventRate.h"
#include "game/Config/ConfigRandomSkillRate.h"
#include "game/Config/ConfigRandomSurvivorRate.h"
#include "game/Config/ConfigRecruitRate.h"

using namespace Vantor;
using gametables::LogCapture;
using gametables::TableText;

namespace {

// The map's entries in iteration order.
template <class K>
std::vector<std::pair<K, float>> Entries(const tsl::ordered_map<K, float>& map) {
    // A vector of pairs compares position by position, so the tests pin the order of the weights
    // as well as their values.
    return {map.begin(), map.end()};
}

// Gives the row itself rather than a copy and names the chapter when the lookup fails. The tests
// use it for chapters they have loaded; absent chapters are checked through GetByChapter directly.
template <class Table>
const auto& Row(const Table& table, int chapter) {
    const auto* row = table.GetByChapter(chapter);
    EXPECT_NE(row, nullptr) << "chapter " << chapter;
    return *row;
}

}  // namespace

TEST(OddsTables, RandomEventRateKeepsZeroWeights) {
    ConfigRandomEventRate table;
    // The cells are chapter, fortune weight, bad-luck weight and BadLuckPlus. The last one is a
    // separate field and must not show up in the weight map.
    table.LoadFromString(TableText({"1|0.7|0.3|0.05", "2|1|0|0.1"}));
    EXPECT_FLOAT_EQ(Row(table, 1).BadLuckPlus, 0.05f);
    using E = std::vector<std::pair<RandomEventType, float>>;
    EXPECT_EQ(Entries(Row(table, 1).GetDictRate()),
              (E{{RandomEventType::FortuneLuck, 0.7f}, {RandomEventType::BadLuck, 0.3f}}));
    // Chapter 2 has a bad-luck weight of 0 and the entry is still there, so the map has the same
    // two keys for both rows. The rarity maps further down drop such entries.
    EXPECT_EQ(Entries(Row(table, 2).GetDictRate()),
              (E{{RandomEventType::FortuneLuck, 1.f}, {RandomEventType::BadLuck, 0.f}}));
    EXPECT_EQ(table.GetByChapter(3), nullptr);
}

TEST(OddsTables, FortuneRatePutsResourcesBeforeSkillAndDuplicateChapterKeepsFirst) {
    ConfigFortuneRate table;
    // The capture must exist before the load, because the duplicate is reported while the text is
    // read and the hook sees only lines logged during its lifetime.
    LogCapture log;
    // Both rows claim chapter 3. The second is all ones, so any value taken from it would show up
    // in the checks below.
    table.LoadFromString(TableText({"3|10|20|30|0|5", "3|1|1|1|1|1"}));
    EXPECT_TRUE(log.HasErrorStartingWith("Trung id: "));
    const ConfigFortuneRateRecord& row = Row(table, 3);
    EXPECT_FLOAT_EQ(row.BigFortuneResourcesPlus, 5.f);
    using E = std::vector<std::pair<RandomEventLuckType, float>>;
    // The weights follow the cells 10, 20, 30, 0, with the fifth cell going to
    // BigFortuneResourcesPlus. BigFortuneSkill keeps its place in the order with a weight of 0.
    EXPECT_EQ(Entries(row.GetDictRate()), (E{{RandomEventLuckType::NormalFortune, 10.f},
                                             {RandomEventLuckType::MinorFortune, 20.f},
                                             {RandomEventLuckType::BigFortuneResources, 30.f},
                                             {RandomEventLuckType::BigFortuneSkill, 0.f}}));
}

TEST(OddsTables, BadLuckAndChoiceEventRates) {
    ConfigBadLuckRate badLuck;
    // This table has three weights after the chapter and no plus cell. The 0 in the middle stays
    // in the map.
    badLuck.LoadFromString(TableText({"1|5|0|2"}));
    using B = std::vector<std::pair<RandomEventLuckType, float>>;
    EXPECT_EQ(Entries(Row(badLuck, 1).GetDictRate()), (B{{RandomEventLuckType::BadLuck, 5.f},
                                                         {RandomEventLuckType::ModerateBadLuck, 0.f},
                                                         {RandomEventLuckType::SevereBadLuck, 2.f}}));

    ConfigChoiceEventRate choice;
    // The three weights 6, 0 and 3 go into the map, and the closing 0.5 is read as
    // BigFortuneRatePlus.
    choice.LoadFromString(TableText({"1|6|0|3|0.5"}));
    EXPECT_FLOAT_EQ(Row(choice, 1).BigFortuneRatePlus, 0.5f);
    using C = std::vector<std::pair<ChoiceEventLuckType, float>>;
    EXPECT_EQ(Entries(Row(choice, 1).GetDictRate()), (C{{ChoiceEventLuckType::Normal, 6.f},
                                                        {ChoiceEventLuckType::BigFortuneLuck, 0.f},
                                                        {ChoiceEventLuckType::BadLuck, 3.f}}));
}

TEST(OddsTables, RarityMapsHoldOnlyPositiveWeights) {
    ConfigRandomSkillRate skill;
    // In chapter 1 the second weight is 0 and drops out, which leaves Common 0.8 and Mythical 0.2.
    // In chapter 2 the weights 0, -1 and 0 all fail the test for being positive, so the map is
    // empty although the row exists.
    skill.LoadFromString(TableText({"1|0.8|0|0.2|0.1", "2|0|-1|0|0"}));
    EXPECT_FLOAT_EQ(Row(skill, 1).LegendaryPlus, 0.1f);
    using S = std::vector<std::pair<EventBuffRarity, float>>;
    EXPECT_EQ(Entries(Row(skill, 1).GetDictRate()),
              (S{{EventBuffRarity::Common, 0.8f}, {EventBuffRarity::Mythical, 0.2f}}));
    EXPECT_TRUE(Row(skill, 2).GetDictRate().empty());

    using R = std::vector<std::pair<SurvivorRarity, float>>;
    ConfigRecruitRate recruit;
    // The leading 0 removes Common, so the first entry is Rare. Code that walks this map cannot
    // assume that it starts with Common.
    recruit.LoadFromString(TableText({"1|0|3|1"}));
    EXPECT_EQ(Entries(Row(recruit, 1).GetDictRate()),
              (R{{SurvivorRarity::Rare, 3.f}, {SurvivorRarity::Epic, 1.f}}));
    ConfigRandomSurvivorRate random;
    random.LoadFromString(TableText({"2|4|0.5|0"}));
    EXPECT_EQ(Entries(Row(random, 2).GetDictRate()),
              (R{{SurvivorRarity::Common, 4.f}, {SurvivorRarity::Rare, 0.5f}}));
    // The only row is for chapter 2. Asking for chapter 1 gives null, which shows that the lookup
    // goes by the chapter cell and not by the row's position.
    EXPECT_EQ(random.GetByChapter(1), nullptr);
}
