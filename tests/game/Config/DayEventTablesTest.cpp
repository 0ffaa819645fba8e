// Random events, the choice event catalogue and the tables of each event kind.
#include <gtest/gtest.h>

#include "GameTableTestSupport.h"
#include "engine/platform/Number.h"
#include "game/Config/ConfigChoiceEvent.h"
#include "game/Config/ConfigDiscover.h"
#include "game/Config/ConfigEncounterBattle.h"
#include "game/Config/ConfigRandomEvent.h"
#include "game/Config/ConfigRecruit.h"
#include "game/Config/ConfigRepairShelter.h"
#include "game/Config/ConfigRiskyEncounterBattle.h"
#include "game/Config/ConfigSacrificeLearnSkill.h"
#include "game/Config/ConfigSacrificeRecruit.h"
#include "game/Config/ConfigTradeResource.h"
#include "game/Config/ConfigUpgradeBunker.h"
#include "game/Config/ConfigUpgradeShelter.h"

using namespace Vantor;
using gametables::LogCapture;
using gametables::TableText;
using Strings = std::vector<std::string>;

namespace {

// Loads the day event tables from short row texts and checks that cells land in the right fields
// and that lookups by id, chapter or type find the right rows. Pairs turns a reward list into
// plain pairs of type and number text, which compare with == and keep order and exact spelling. A
// random event builds its reward list on the first StatReward call and keeps it, so fields are set
// before that call. A test that expects an error creates its LogCapture before the call that logs
// it.
std::vector<std::pair<EventStatsReward, std::string>> Pairs(const EventStatRewardList& list) {
    std::vector<std::pair<EventStatsReward, std::string>> out;
    for (const auto& m : list) out.emplace_back(m.StatType, m.NumStr);
    return out;
}

}  // namespace

// The eight cells after the luck type are the reward columns, and a zero cell adds no entry. Storm
// has -0.25 in the third and 10 in the seventh, so its list is HpRate followed by Gold.
TEST(ConfigRandomEvent, StatRewardListsNonZeroColumnsInOrderAndKeepsIt) {
    ConfigRandomEvent table;
    table.LoadFromString(
        TableText({"Quiet|1|NormalFortune|0|0|0|0|0|0|0|0", "Storm|1|BadLuck|0|0|-0.25|0|0|0|10|0",
                   "All|2|BigFortuneSkill|30|0.1|0.2|-15.5|0.05|3|-7|1"}));
    const ConfigRandomEventRecord* quiet = table.GetRandomEventById(1, "Quiet");
    ASSERT_NE(quiet, nullptr);
    ASSERT_NE(quiet->StatReward(), nullptr);
    // Eight zeros give an empty list, not null, so a caller can loop over it directly.
    EXPECT_TRUE(quiet->StatReward()->empty());

    const ConfigRandomEventRecord* storm = table.GetRandomEventById(1, "Storm");
    ASSERT_NE(storm, nullptr);
    auto rewards = storm->StatReward();
    using P = std::vector<std::pair<EventStatsReward, std::string>>;
    EXPECT_EQ(Pairs(*rewards), (P{{EventStatsReward::HpRate, "-0.25"}, {EventStatsReward::Gold, "10"}}));
    // The value travels as text and is parsed on use. A float holds -0.25 exactly, so plain
    // equality is enough here.
    EXPECT_EQ(engine::ParseFloat((*rewards)[0].NumStr), -0.25f);
    EXPECT_EQ(storm->StatReward(), rewards);  // built once, shared

    const ConfigRandomEventRecord* all = table.GetRandomEventById(2, "All");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Type, RandomEventLuckType::BigFortuneSkill);
    // With no zero among the columns, all eight types appear in column order. The numbers come
    // back in short form, so -7 stays "-7" without added decimals.
    EXPECT_EQ(Pairs(*all->StatReward()), (P{{EventStatsReward::EXP, "30"},
                                            {EventStatsReward::MaxHpRate, "0.1"},
                                            {EventStatsReward::HpRate, "0.2"},
                                            {EventStatsReward::HpFlat, "-15.5"},
                                            {EventStatsReward::AtkRate, "0.05"},
                                            {EventStatsReward::Food, "3"},
                                            {EventStatsReward::Gold, "-7"},
                                            {EventStatsReward::SelectedSkill, "1"}}));

    ConfigRandomEventRecord own;
    own.Gold = 5;
    // A list set by hand takes the place of the columns: Gold is 5, yet only Food is returned.
    own.SetStatReward(
        std::make_shared<EventStatRewardList>(EventStatRewardList{{EventStatsReward::Food, "2"}}));
    EXPECT_EQ(Pairs(*own.StatReward()), (P{{EventStatsReward::Food, "2"}}));
    // Null removes the list set by hand, and the next read builds one from the columns again, so
    // Gold 5 appears.
    own.SetStatReward(nullptr);
    EXPECT_EQ(Pairs(*own.StatReward()), (P{{EventStatsReward::Gold, "5"}}));
}

TEST(ConfigRandomEvent, LookupsStayInsideTheChapter) {
    ConfigRandomEvent table;
    table.LoadFromString(TableText({"A|1|BadLuck|0|0|0|0|0|0|0|0", "B|2|BadLuck|0|0|0|0|0|0|0|0",
                                    "C|1|NormalFortune|0|0|0|0|0|0|0|0", "D|1|BadLuck|0|0|0|0|0|0|0|0"}));
    // Ids are searched within the given chapter only, so the caller must pass the chapter the row
    // belongs to.
    EXPECT_EQ(table.GetRandomEventById(1, "B"), nullptr);  // exists only in chapter 2
    EXPECT_EQ(table.GetRandomEventById(1, "a"), nullptr);  // ordinal
    // B is left out for its chapter and C for its type, which leaves A and D in row order.
    const auto badLuck = table.GetListEventByType(1, RandomEventLuckType::BadLuck);
    ASSERT_EQ(badLuck.size(), 2u);
    EXPECT_EQ(badLuck[0]->Id, "A");
    EXPECT_EQ(badLuck[1]->Id, "D");
    // The chapter exists but has no row of this type, which gives an empty list. An unknown
    // chapter, tested below, gives the same result plus an error line, so the result alone does
    // not tell the two apart.
    EXPECT_TRUE(table.GetListEventByType(1, RandomEventLuckType::SevereBadLuck).empty());

    LogCapture log;
    EXPECT_EQ(table.GetRandomEventById(7, "A"), nullptr);
    EXPECT_TRUE(table.GetListEventByType(7, RandomEventLuckType::BadLuck).empty());
    // Each call logs its own line, so two lookups give two equal lines. Comparing the whole list
    // also rules out further errors.
    EXPECT_EQ(log.Errors(), (Strings{"ConfigRandomEvent: no rows for chapter 7",
                                     "ConfigRandomEvent: no rows for chapter 7"}));
}

// Chapter and catalog together pick a row: Recruit stands in chapters 1 and 2 with different luck
// types, and each lookup must return its own.
TEST(ConfigChoiceEvent, ColumnsAndChapterLookups) {
    ConfigChoiceEvent table;
    table.LoadFromString(
        TableText({"Recruit|1|Normal|Agent|2|1|0|true", "Spin|1|BigFortuneLuck|LuckLady|1|0|3|0",
                   "Recruit|2|BadLuck||5|0|0|1", "RiskySpin|1|BigFortuneLuck||4|2|1|FALSE"}));
    const ConfigChoiceEventRecord* recruit =
        table.GetEventByChapterAndCatalog(1, ChoiceEventCatalog::Recruit);
    ASSERT_NE(recruit, nullptr);
    EXPECT_EQ(recruit->Chapter, 1);
    EXPECT_EQ(recruit->Type, ChoiceEventLuckType::Normal);
    EXPECT_EQ(recruit->NPC, "Agent");
    EXPECT_EQ(recruit->RequiredDay, 2);
    EXPECT_EQ(recruit->RequiredSuvivor, 1);
    EXPECT_EQ(recruit->RequiredSkill, 0);
    EXPECT_TRUE(recruit->Loop);
    EXPECT_EQ(table.GetEventByChapterAndCatalog(2, ChoiceEventCatalog::Recruit)->Type,
              ChoiceEventLuckType::BadLuck);
    // Chapter 2 has rows, but Spin is listed only for chapter 1. The lookup does not fall back to
    // another chapter.
    EXPECT_EQ(table.GetEventByChapterAndCatalog(2, ChoiceEventCatalog::Spin), nullptr);

    ASSERT_NE(table.GetListEventByChapter(1), nullptr);
    EXPECT_EQ(table.GetListEventByChapter(1)->size(), 3u);
    // This lookup hands out a pointer and gives null for an unknown chapter, while the lookup by
    // type gives an empty list in the same case.
    EXPECT_EQ(table.GetListEventByChapter(3), nullptr);
    // Spin and RiskySpin share this type and keep their row order, although a Recruit row of
    // chapter 2 stands between them in the text.
    const auto fortune = table.GetListEventByTypeAtChapter(1, ChoiceEventLuckType::BigFortuneLuck);
    ASSERT_EQ(fortune.size(), 2u);
    EXPECT_EQ(fortune[0]->Catalog, ChoiceEventCatalog::Spin);
    EXPECT_EQ(fortune[1]->Catalog, ChoiceEventCatalog::RiskySpin);
    EXPECT_FALSE(fortune[1]->Loop);

    LogCapture log;
    EXPECT_EQ(table.GetEventByChapterAndCatalog(3, ChoiceEventCatalog::Recruit), nullptr);
    EXPECT_TRUE(table.GetListEventByTypeAtChapter(3, ChoiceEventLuckType::Normal).empty());
    // Both lines come from the two calls above; the earlier lookup for chapter 3 ran before the
    // capture existed.
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.HasErrorStartingWith("ConfigChoiceEvent: no rows for chapter 3"));
}

// Each table gets one row whose cells all differ, so two swapped columns would show up as a wrong
// field. Costs and rewards stay raw text at this stage: "Food:-5" is compared as written, and even
// "unused" loads.
TEST(EventKindTables, ColumnsInOrder) {
    ConfigRecruit recruit;
    recruit.LoadFromString(TableText({"Rec1|1|Food:-5|unused|Gold:20"}));
    const ConfigRecruitRecord* r = recruit.GetById("Rec1");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Chapter, 1);
    EXPECT_EQ(r->Cost, "Food:-5");
    EXPECT_EQ(r->Rewards, "unused");
    EXPECT_EQ(r->AlterReward, "Gold:20");

    ConfigSacrificeRecruit sacrifice;
    sacrifice.LoadFromString(TableText({"Sac1|2|HpRate:-0.1|Food:-3|x|Gold:5"}));
    // Looks the row up by chapter instead of id, so the id itself becomes something to check.
    const ConfigSacrificeRecruitRecord* s = sacrifice.GetByChapter(2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Id, "Sac1");
    EXPECT_EQ(s->Cost1, "HpRate:-0.1");
    EXPECT_EQ(s->Cost2, "Food:-3");
    EXPECT_EQ(s->Rewards, "x");
    EXPECT_EQ(s->AlterReward, "Gold:5");

    ConfigSacrificeLearnSkill learn;
    learn.LoadFromString(TableText({"Learn1|1|Gold:-10|Food:-2|RandomSkill:1"}));
    ASSERT_NE(learn.GetById("Learn1"), nullptr);
    EXPECT_EQ(learn.GetById("Learn1")->Rewards, "RandomSkill:1");
    EXPECT_EQ(learn.GetById("Learn1")->Cost2, "Food:-2");

    ConfigDiscover discover;
    discover.LoadFromString(TableText({"Disc1|1|Gold:10|Food:4"}));
    EXPECT_EQ(discover.GetByChapter(1)->Option2, "Food:4");

    ConfigTradeResource trade;
    trade.LoadFromString(TableText({"Trade1|1|Food:5|Gold:-10|Gold:8|Food:-4"}));
    // In this table each reward stands before its cost: Reward1, Cost1, Reward2, Cost2. A row
    // written cost first would still load, with gains and costs exchanged.
    const ConfigTradeResourceRecord* t = trade.GetById("Trade1");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Reward1, "Food:5");
    EXPECT_EQ(t->Cost1, "Gold:-10");
    EXPECT_EQ(t->Reward2, "Gold:8");
    EXPECT_EQ(t->Cost2, "Food:-4");

    ConfigEncounterBattle encounter;
    encounter.LoadFromString(TableText({"Enc1|3|whatever"}));
    EXPECT_EQ(encounter.GetById("Enc1")->Reward, "whatever");

    ConfigRiskyEncounterBattle risky;
    risky.LoadFromString(TableText({"Risk1|1|0.35|Gold:1|Gold:2|Gold:3"}));
    const ConfigRiskyEncounterBattleRecord* k = risky.GetByChapter(1);
    ASSERT_NE(k, nullptr);
    // 0.35 has no exact binary form, so the comparison allows a few units in the last place.
    EXPECT_FLOAT_EQ(k->BattleRate, 0.35f);
    EXPECT_EQ(k->Reward3, "Gold:3");

    ConfigRepairShelter repair;
    repair.LoadFromString(TableText({"Rep1|1|0.3"}));
    EXPECT_FLOAT_EQ(repair.GetById("Rep1")->MaxHpRecover, 0.3f);

    ConfigUpgradeBunker bunker;
    bunker.LoadFromString(TableText({"Bunk1|1|4"}));
    EXPECT_EQ(bunker.GetById("Bunk1")->SurvivorLimit, 4);

    ConfigUpgradeShelter shelter;
    shelter.LoadFromString(TableText({"Shel1|1|Gold:-30|Food:-10|MaxHpRate:0.2"}));
    const ConfigUpgradeShelterRecord* u = shelter.GetByChapter(1);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Id, "Shel1");
    EXPECT_EQ(u->Cost1, "Gold:-30");
    EXPECT_EQ(u->Cost2, "Food:-10");
    EXPECT_EQ(u->Reward, "MaxHpRate:0.2");
    // A chapter without a row gives null, so a caller has to check before reading costs.
    EXPECT_EQ(shelter.GetByChapter(2), nullptr);
}

// Both rows claim chapter 1. The chapter lookup keeps RecA and the clash is logged, while the id
// lookup still holds both, so RecB stays reachable by its id.
TEST(EventKindTables, DuplicateChapterKeepsFirstButIdsStillResolve) {
    ConfigRecruit table;
    // Has to exist before the load, because the duplicate is reported while the rows are read.
    LogCapture log;
    table.LoadFromString(TableText({"RecA|1|Food:-1||", "RecB|1|Food:-2||"}));
    EXPECT_TRUE(log.HasErrorStartingWith("Trung id: "));
    ASSERT_NE(table.GetByChapter(1), nullptr);
    EXPECT_EQ(table.GetByChapter(1)->Id, "RecA");
    ASSERT_NE(table.GetById("RecB"), nullptr);
    EXPECT_EQ(table.GetById("RecB")->Cost, "Food:-2");
    EXPECT_EQ(table.GetById("RecC"), nullptr);
}
