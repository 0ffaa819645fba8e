// DaySystemManager's draws: the pity steps of the four live tables, the choice candidates and pool, and
// the ids of planned days.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/VantorUtils.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

// Checks how DaySystemManager draws events and how a draw changes the odds of the next one.
// SetupNewChapter fills the live odds tables from the chapter's records; a draw then moves weight
// within its table or restores the record. To force an outcome, a test searches for a seed that
// gives it, seeds the engine with it and calls the manager's draw at once. The sheet matters too,
// because its survivors decide which choice events qualify.
class EventDrawsTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Random::SetGlobalSeed(20261227u);
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        // The two chapters differ on purpose: chapter 1 bad luck has all its weight on
        // ModerateBadLuck, and chapter 2 gives Legendary skills a weight of 0 and has no recruit
        // or wheel rows.
        config->_lstAssets = {
            // An empty plan: each NextDay only moves the day on.
            {"ConfigChapterDay",
             "DayMin\tDayMax\tChapter\tEvents\tIsSort\tIsShow\tIsNail\n"
             "5\t4\t1\t\ttrue\tfalse\tfalse\n5\t4\t2\t\ttrue\tfalse\tfalse\n"},
            {"ConfigRandomEventRate",
             "Chapter\tFortuneRate\tBadLuckRate\tBadLuckPlus\n1\t80\t20\t10\n2\t80\t20\t10\n"},
            {"ConfigFortuneRate",
             "Chapter\tNormalFortune\tMinorFortune\tBigFortuneResources\tBigFortuneSkill\tBigFortuneResources"
             "Plus\n"
             "1\t50\t30\t10\t10\t20\n2\t50\t30\t10\t10\t20\n"},
            {"ConfigBadLuckRate",
             "Chapter\tBadLuck\tModerateBadLuck\tSevereBadLuck\n1\t0\t1\t0\n2\t1\t0\t0\n"},
            {"ConfigChoiceEventRate",
             "Chapter\tNormalRate\tBigFortuneRate\tBadLuckRate\tBigFortuneRatePlus\n1\t70\t10\t20\t15\n"
             "2\t70\t10\t20\t15\n"},
            {"ConfigRandomSkillRate",
             "Chapter\tCommon\tLegendary\tMythical\tLegendaryPlus\n1\t90\t9\t1\t5\n2\t90\t0\t10\t5\n"},
            {"ConfigChoiceEvent",
             "Catalog\tChapter\tType\tNPC\tRequiredDay\tRequiredSuvivor\tRequiredSkill\tLoop\n"
             "Recruit\t1\tNormal\t\t3\t0\t0\tfalse\n"
             "Spin\t1\tNormal\t\t0\t0\t0\ttrue\n"
             "Discover\t1\tNormal\t\t0\t2\t0\tfalse\n"},
            {"ConfigRandomEvent",
             "Id\tChapter\tType\tExp\tMaxHPRate\tHPRate\tHPFlat\tATKRate\tFood\tGold\tSelectedSkill\n"
             "C1_Storm\t1\tModerateBadLuck\t0\t0\t0\t0\t0\t-5\t0\t0\n"},
            {"ConfigRecruit",
             "Id\tChapter\tCost\tRewards\tAlterReward\nC1_Recruit\t1\tFood:-10\t\tFood:15\n"},
            {"ConfigLuckyWheel",
             "Id\tChapter\tIndexSlot\tLuckType\tReward\tAlterReward\tRate\n"
             "C1_Wheel\t1\t0\tNormal\tFood:10\t\t0.5\nC1_Wheel\t1\t1\tNormal\tFood:20\t\t0.5\n"},
            {"ConfigHeroLevel", "Level\tcumEXP\tReward\n1\t0\t\n"},
        };
        ConfigManager::Init();
        days = engine::GameObject::Create("DaySystem")->AddComponent<DaySystemManager>();
        battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
        sheet = std::make_shared<StatsManager>(10.f, 100.f, 100.f, 0, 0, days);
        battle->InitStatManager(sheet, 1);
        // Loads the live odds from the chapter 1 records; tests that call it again start over from
        // the records of the chapter they name.
        days->SetupNewChapter(1);
        log_.clear();
    }
    void TearDown() override {
        engine::Random::SetGlobalSeed(std::nullopt);
        HeadlessTest::TearDown();
    }

    // Seeds the engine generator so that the next weighted pick of `weights` gives `want`.
    template <class K>
    static void SeedToDraw(const tsl::ordered_map<K, float>& weights, K want, bool excludeZero) {
        // Tries seeds in turn until a trial pick gives the wanted key. The weights and the zero
        // setting must be those the manager itself will use, and nothing else may draw in between,
        // or the next pick will differ.
        for (uint32_t seed = 1; seed < 200000; ++seed) {
            engine::Random::InitState(seed);
            if (VantorUtils::GetRandomKeyInDict(weights, excludeZero) == want) {
                // The trial pick has already used up a number, so the seed is set again to let the
                // real draw see the same one.
                engine::Random::InitState(seed);
                return;
            }
        }
        ADD_FAILURE() << "no seed draws " << engine::EnumName(want);
    }
    // Lists the weights in map order, the order in which the expected steps are written.
    template <class K>
    static std::vector<float> Weights(const tsl::ordered_map<K, float>& map) {
        std::vector<float> w;
        for (const auto& entry : map) w.push_back(entry.second);
        return w;
    }
    // Moves forward only; a day already reached or passed leaves the counter alone. The tasks can
    // be dropped because a day without a plan entry has nothing to wait for.
    void GoToDay(int32_t day) {
        while (days->CurrentDay() < day) days->NextDay().Forget();
    }

    DaySystemManager* days = nullptr;
    BattleManager* battle = nullptr;
    std::shared_ptr<StatsManager> sheet;
};

// One expected draw together with the odds it should leave behind. Steps build on each other, so
// their order in a list matters.
template <class K>
struct Step {
    K drawn;
    std::vector<float> after;  // the live table after the draw, in map order
};

TEST_F(EventDrawsTest, FortuneAgainstBadLuckMovesTowardsBadLuckUntilItComes) {
    using R = RandomEventType;
    // A fortune draw moves the record's step of 10 across: 80 and 20 become 70 and 30, and after
    // eight such draws fortune is at 0.
    const std::vector<Step<R>> steps = {
        {R::FortuneLuck, {70, 30}}, {R::FortuneLuck, {60, 40}}, {R::FortuneLuck, {50, 50}},
        {R::FortuneLuck, {40, 60}}, {R::FortuneLuck, {30, 70}}, {R::FortuneLuck, {20, 80}},
        {R::FortuneLuck, {10, 90}}, {R::FortuneLuck, {0, 100}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // The live table is passed, not the record, since the odds have moved with each earlier
        // step.
        SeedToDraw(days->DctRandomEventRate(), steps[i].drawn, false);
        EXPECT_EQ(days->RandomAnEventType(), steps[i].drawn) << "step " << i;
        EXPECT_EQ(Weights(days->DctRandomEventRate()), steps[i].after) << "step " << i;
    }
    // At {0, 100} every draw but one of an r of exactly 0 is bad luck, which restores the record.
    for (uint32_t seed = 1; seed < 400; ++seed) {
        engine::Random::InitState(seed);
        // Picking straight from the table leaves it unchanged, so all these trials meet the same
        // weights of 0 and 100.
        EXPECT_EQ(VantorUtils::GetRandomKeyInDict(days->DctRandomEventRate(), false), R::BadLuck);
    }
    EXPECT_EQ(days->RandomAnEventType(), R::BadLuck);
    EXPECT_EQ(Weights(days->DctRandomEventRate()), (std::vector<float>{80, 20}));
}

TEST_F(EventDrawsTest, FortuneGradesMoveTowardsBigResourcesAndResetWhenNormalRunsOut) {
    using F = RandomEventLuckType;
    // The step here is 20. Starting from 50, 30, 10, 10, the first draw takes Normal to 30 and
    // resources to 30, the second takes them to 10 and 50. The last draw finds Normal at 10, less
    // than a step, so the record comes back.
    const std::vector<Step<F>> steps = {
        {F::MinorFortune, {30, 30, 30, 10}},
        {F::NormalFortune, {10, 30, 50, 10}},
        {F::BigFortuneResources, {10, 30, 50, 10}},  // the rare grade leaves the table as it is
        {F::BigFortuneSkill, {50, 30, 10, 10}},      // Normal below the step: reset
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SeedToDraw(days->DctFortuneRate(), steps[i].drawn, false);
        EXPECT_EQ(days->RandomFortuneEvent(), steps[i].drawn) << "step " << i;
        EXPECT_EQ(Weights(days->DctFortuneRate()), steps[i].after) << "step " << i;
    }
    // The map's order is not the enumeration's.
    EXPECT_EQ(std::next(days->DctFortuneRate().begin(), 2)->first, F::BigFortuneResources);
}

TEST_F(EventDrawsTest, ChoiceLuckMovesFromNormalToBigFortuneAndBadLuckKeepsItsShare) {
    using C = ChoiceEventLuckType;
    // The step is 15, taken from Normal and given to BigFortuneLuck: 70 and 10 become 55 and 25,
    // then 40 and 40. A bad luck draw moves them as well; drawing BigFortuneLuck restores the
    // record.
    const std::vector<Step<C>> steps = {
        {C::Normal, {55, 25, 20}},
        {C::BadLuck, {40, 40, 20}},
        {C::BigFortuneLuck, {70, 10, 20}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SeedToDraw(days->DctChoiceEventRate(), steps[i].drawn, false);
        EXPECT_EQ(days->RandomChoiceEventType(), steps[i].drawn) << "step " << i;
        EXPECT_EQ(Weights(days->DctChoiceEventRate()), steps[i].after) << "step " << i;
    }
}

TEST_F(EventDrawsTest, SkillRarityMovesFromCommonToLegendaryAndAbsentRaritiesNeverCome) {
    using B = EventBuffRarity;
    // The step is 5: a Common draw turns 90 and 9 into 85 and 14. Mythical leaves the table alone,
    // and Legendary brings the record back.
    const std::vector<Step<B>> steps = {
        {B::Common, {85, 14, 1}},
        {B::Mythical, {85, 14, 1}},
        {B::Legendary, {90, 9, 1}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SeedToDraw(days->DctRandomSkillRate(), steps[i].drawn, true);
        EXPECT_EQ(days->GetRandomRaritySkill(), steps[i].drawn) << "step " << i;
        EXPECT_EQ(Weights(days->DctRandomSkillRate()), steps[i].after) << "step " << i;
    }
    days->SetupNewChapter(2);  // Legendary 0: not in the table
    // Common and Mythical remain. Leaving the zero rarity out of the table means later steps have
    // no Legendary entry to raise.
    EXPECT_EQ(days->DctRandomSkillRate().size(), 2u);
    for (int i = 0; i < 50; ++i) EXPECT_NE(days->GetRandomRaritySkill(), B::Legendary);
}

TEST_F(EventDrawsTest, ChoiceCandidatesFollowDaySurvivorsAndThePool) {
    using K = ChoiceEventCatalog;
    // On day 2 with one survivor, Recruit still needs day 3 and Discover needs two survivors, so
    // Spin is the one candidate left.
    GoToDay(2);
    sheet->RecruitASurvivor(SurvivorId::Man);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(days->GetCatalogChoiceEvent(ChoiceEventLuckType::Normal), K::Spin);
    EXPECT_EQ(days->PoolChoiceEventAppeared(), std::vector<K>{K::Spin});  // drawn twenty times, listed once

    // Day 5 and a second survivor meet the requirements of all three kinds.
    GoToDay(5);
    sheet->RecruitASurvivor(SurvivorId::Woman);
    K drawn = K::None;
    // Draws until Recruit comes up once; the limit of 200 keeps a failing draw from looping
    // forever.
    for (int i = 0; i < 200 && drawn != K::Recruit; ++i)
        drawn = days->GetCatalogChoiceEvent(ChoiceEventLuckType::Normal);
    ASSERT_EQ(drawn, K::Recruit);
    std::multiset<K> later;
    for (int i = 0; i < 60; ++i) later.insert(days->GetCatalogChoiceEvent(ChoiceEventLuckType::Normal));
    // Recruit does not loop, so once it is in the pool it is no longer a candidate.
    EXPECT_EQ(later.count(K::Recruit), 0u);
    EXPECT_GT(later.count(K::Spin), 1u);  // a looping kind stays a candidate
    // Discover does not loop either: it can come up at most once, and it may not come at all.
    EXPECT_LE(later.count(K::Discover), 1u);
    // Spin and Recruit are already listed; Discover makes a third entry if it came up in the sixty
    // draws.
    EXPECT_EQ(days->PoolChoiceEventAppeared().size(), later.count(K::Discover) ? 3u : 2u);

    // No candidate of a luck: an error line and no kind.
    log_.clear();
    // The table has rows for Normal luck alone, so BadLuck finds nothing to choose from.
    EXPECT_EQ(days->GetCatalogChoiceEvent(ChoiceEventLuckType::BadLuck), K::None);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
}

TEST_F(EventDrawsTest, IdsOfPlannedDays) {
    // The start id is the same in both chapters; it carries no chapter prefix.
    days->SetupNewChapter(2);
    EXPECT_EQ(days->GetEventID(EventType::Start), "Day1");
    days->SetupNewChapter(1);
    EXPECT_EQ(days->GetEventID(EventType::Start), "Day1");
    // For these types the planned-day lookup gives an empty id without logging an error. The ids
    // of choice kinds come from RandomChoiceEventId instead.
    for (EventType t : {EventType::ChoiceEvent, EventType::Spin, EventType::Discover, EventType::None})
        EXPECT_EQ(days->GetEventID(t), "") << engine::EnumName(t);
    EXPECT_EQ(days->GetEventID(EventType::Recruit), "C1_Recruit");
    EXPECT_EQ(days->RandomChoiceEventId(ChoiceEventCatalog::Recruit), "C1_Recruit");
    EXPECT_EQ(days->RandomChoiceEventId(ChoiceEventCatalog::Spin), "C1_Wheel");
    // None yields a placeholder text with the kind's name appended, not an empty id, so testing
    // for an empty string does not catch this case.
    EXPECT_EQ(days->RandomChoiceEventId(ChoiceEventCatalog::None), "Id not set yetNone");
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);

    // A missing row: an error line and an empty id.
    days->SetupNewChapter(2);
    EXPECT_EQ(days->GetEventID(EventType::Recruit), "");
    EXPECT_EQ(days->RandomChoiceEventId(ChoiceEventCatalog::Spin), "");
    // One error for each of the two lookups above; the count before them was zero.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 2);
}

TEST_F(EventDrawsTest, ARandomEventIdComesFromTheDrawnGradeAndAGradeWithoutRowsGivesNone) {
    using R = RandomEventType;
    // Bad luck in chapter 1 always grades ModerateBadLuck, which has a row.
    SeedToDraw(days->DctRandomEventRate(), R::BadLuck, false);
    // The bad luck draw leads to a second draw for the grade. ModerateBadLuck has the only weight
    // there, and C1_Storm is its only row.
    EXPECT_EQ(days->GetEventID(EventType::RandomEvent), "C1_Storm");
    // Fortune grades have no rows: no id, and the tables moved all the same.
    SeedToDraw(days->DctRandomEventRate(), R::FortuneLuck, false);
    // The failed lookup comes after the draw, so an empty id does not mean that the odds stayed as
    // they were.
    EXPECT_EQ(days->GetEventID(EventType::RandomEvent), "");
    // The bad luck draw left the record at 80 and 20, and the fortune draw then moved one step of
    // 10.
    EXPECT_EQ(Weights(days->DctRandomEventRate()), (std::vector<float>{70, 30}));
}

}  // namespace
