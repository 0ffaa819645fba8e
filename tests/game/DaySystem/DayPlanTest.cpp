// The chapter's day plan built from ConfigChapterDay: single days, ranges with and without sorting,
// gap days, a reversed range that ends the plan, and overlapping days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

// Builds day plans for chapter 1 from short table rows and compares them as compact strings. Plan
// seeds the generator, loads the rows as ConfigChapterDay and has DaySystemManager set up the
// chapter; Entries then turns the resulting map into text. Entries reads the manager that the
// first Plan call creates, so Plan has to come first. Both managers are kept and reused within a
// test, which lets it build many plans in a row.
class DayPlanTest : public testsupport::HeadlessTest {
  protected:
    void TearDown() override {
        engine::Random::SetGlobalSeed(std::nullopt);
        HeadlessTest::TearDown();
    }
    // The plan of chapter 1 from these rows ("DayMin DayMax Events IsSort IsShow IsNail", tab-separated).
    DaySystemManager* Plan(const std::vector<std::string>& rows, uint32_t seed = 1) {
        engine::Random::SetGlobalSeed(seed);
        std::string table = "DayMin\tDayMax\tChapter\tEvents\tIsSort\tIsShow\tIsNail\n";
        for (const std::string& r : rows) {
            // Finds the second tab, where the chapter column goes in. A row starting with 2, 6,
            // Battle becomes 2, 6, 1, Battle. A row needs at least two tabs, or substr throws.
            const size_t tab = r.find('\t', r.find('\t') + 1);
            table += r.substr(0, tab) + "\t1" + r.substr(tab) + "\n";
        }
        if (!config) config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        config->_lstAssets = {{"ConfigChapterDay", table}};
        ConfigManager::Init();
        if (!days) days = engine::GameObject::Create("DaySystem")->AddComponent<DaySystemManager>();
        // Cleared after the config is loaded, so the log holds just what building the plan
        // reports.
        log_.clear();
        days->SetupNewChapter(1);
        return days;
    }
    // "day:Type[*shown][!nail]" for every planned day, in plan order.
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (const auto& [day, e] : days->DctDayEvent()) {
            // Checked for each entry along the way: its day agrees with its key, and it has no id
            // or catalog yet, since planning a day does not draw its content.
            EXPECT_EQ(e->Day, day);
            EXPECT_TRUE(e->EventID.empty());
            EXPECT_EQ(e->Catalog, ChoiceEventCatalog::None);
            out.push_back(std::to_string(day) + ":" + engine::EnumName(e->EventType) +
                          (e->IsShow ? "*" : "") + (e->IsNail ? "!" : ""));
        }
        return out;
    }

    ConfigManager* config = nullptr;
    DaySystemManager* days = nullptr;
};

using V = std::vector<std::string>;

TEST_F(DayPlanTest, RowsBuildTheirDaysInOrder) {
    struct Case {
        const char* name;
        V rows;
        V plan;
    };
    // Gap days carry neither mark, even inside a range whose row sets both flags. In the reversed
    // case, the row from 4 to 3 follows day 1: days 2 and 3 are filled as gaps up to its start,
    // then the plan ends and the row for day 5 is not used.
    const Case cases[] = {
        {"single days keep their flags",
         {"1\t1\tStart\ttrue\ttrue\tfalse", "2\t2\tBossBattle\ttrue\ttrue\ttrue"},
         {"1:Start*", "2:BossBattle*!"}},
        {"gap days between rows are random events",
         {"1\t3\tBattle;Recruit;Battle\ttrue\ttrue\tfalse",
          "6\t8\tRecruit;Battle;Recruit\ttrue\ttrue\tfalse"},
         {"1:Battle*", "2:Recruit*", "3:Battle*", "4:RandomEvent", "5:RandomEvent", "6:Recruit*", "7:Battle*",
          "8:Recruit*"}},
        {"a range without events is all random events",
         {"1\t1\tStart\ttrue\ttrue\tfalse", "2\t4\t\ttrue\ttrue\ttrue"},
         {"1:Start*", "2:RandomEvent", "3:RandomEvent", "4:RandomEvent"}},
        {"a reversed range ends the plan after its gap days",
         {"1\t1\tStart\ttrue\ttrue\tfalse", "4\t3\tBattle\ttrue\ttrue\tfalse",
          "5\t5\tRecruit\ttrue\ttrue\tfalse"},
         {"1:Start*", "2:RandomEvent", "3:RandomEvent"}},
        {"unknown and None names are dropped",
         {"1\t1\tNone;Nonsense;Recruit\ttrue\ttrue\tfalse"},
         {"1:Recruit*"}},
    };
    for (const Case& c : cases) {
        Plan(c.rows);
        EXPECT_EQ(Entries(), c.plan) << c.name;
        EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0) << c.name;
        // Setting up a chapter does not start a day, so the counter stays at 0.
        EXPECT_EQ(days->CurrentDay(), 0);
        EXPECT_EQ(days->CurrentChapter(), 1);
    }
}

TEST_F(DayPlanTest, ARangePlacesItsEventsOnDistinctDrawnDays) {
    // Sorted: Battle always before Recruit; unsorted: both orders come up over the seeds.
    bool recruitFirst = false;
    // The sorted order has to hold for all forty seeds, while the unsorted plan needs Recruit
    // first just once to show that its order is free.
    for (uint32_t seed = 1; seed <= 40; ++seed)
        for (const bool sorted : {true, false}) {
            Plan({"1\t1\tStart\ttrue\ttrue\tfalse",
                  std::string("2\t6\tBattle;Recruit\t") + (sorted ? "true" : "false") + "\ttrue\tfalse"},
                 seed);
            const V plan = Entries();
            // Day 1 and the five days of the range from 2 to 6.
            ASSERT_EQ(plan.size(), 6u);
            EXPECT_EQ(plan[0], "1:Start*");
            int battle = 0, recruit = 0, random = 0;
            for (size_t i = 1; i < plan.size(); ++i) {
                const std::string& e = plan[i];
                // The plan starts at day 1, so index i holds day i + 1; index 1 is day 2.
                if (e == std::to_string(i + 1) + ":Battle*")
                    battle = static_cast<int>(i + 1);
                else if (e == std::to_string(i + 1) + ":Recruit*")
                    recruit = static_cast<int>(i + 1);
                else if (e == std::to_string(i + 1) + ":RandomEvent")
                    ++random;
            }
            // Zero means not found, which is unambiguous because the range starts at day 2.
            ASSERT_TRUE(battle && recruit) << seed;
            // Five days less two placed events; this also shows that the two did not fall on the
            // same day.
            EXPECT_EQ(random, 3);
            if (sorted) {
                EXPECT_LT(battle, recruit) << seed;
            }
            if (!sorted && recruit < battle) recruitFirst = true;
        }
    EXPECT_TRUE(recruitFirst);
}

TEST_F(DayPlanTest, OverlappingDaysKeepTheFirstEntryAndSayWhich) {
    Plan({"1\t2\tBattle;Battle\ttrue\ttrue\tfalse", "2\t2\tRecruit\ttrue\ttrue\tfalse"});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Entries(), (V{"1:Battle*", "2:Battle*"}));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Chapter 1 plans day 2 twice; the first entry is kept"));
}

}  // namespace
