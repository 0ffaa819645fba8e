// The builder, skill and food actions of day events: the daily food step paid or starved, the repair
// and bunker visits, and the paid visits (shelter upgrade, skill lesson) with their price chosen, paid
// or refused, and their stops.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/DaySystem/EventModels/BaseEvent.h"
#include "game/DaySystem/EventModels/DayEventFactory.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/PlayerStore.h"

using namespace Vantor;

namespace {

using Lines = std::vector<std::string>;

// Each test plays one action of a day event against the small tables written in SetUp, so every
// expected number can be read from a row here. SetUp builds the managers and SetUpRun plays day 1
// to its end. Event then makes an event for a row id, and Run drives the started action to
// completion and returns the ids of the lines it added. The tests compare those ids and the
// changes left on `sheet` and in the player data.
class BuilderActionTest : public testsupport::PlayerStoreTest {
  protected:
    void SetUp() override {
        PlayerStoreTest::SetUp();
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        // The tables must be in place before ConfigManager::Init below. Both paid visits ask 20
        // food as first price and 5 as second, so a run's 10 food pays only the second. The dialog
        // table has one row for each line id the tests expect, and rows of type None are shown
        // without asking for an answer.
        config->_lstAssets = {
            {"ConfigHeroLevel", "Level\tcumEXP\tReward\n1\t0\t\n"},
            {"ConfigChapterDay",
             "DayMin\tDayMax\tChapter\tEvents\tIsSort\tIsShow\tIsNail\n1\t1\t1\tStart\ttrue\ttrue\tfalse\n"
             "9\t9\t1\tRecruit\ttrue\ttrue\tfalse\n"},
            {"ConfigSurvivor",
             "Id\tRarity\tDamageFactor\tAttackSpeed\tProjectileId\tProjectileNumber\tPassiveId\tDescription\n"
             "Man\tCommon\t0.6\t1\tBullet\t1\tPassiveMan\t\n"},
            {"ConfigSurvivorPassive", "Id\tFoodConsume\tHpAfterBattle\tEXPBonus\nPassiveMan\t0\t0\t0\n"},
            {"ConfigFoodConsume",
             "SurvivorCount\tChapter\tFood\tMaxHPRate\tGold\n0\t1\t0\t0\t0\n1\t1\t-4\t-0.1\t5\n"},
            {"ConfigRepairShelter", "Id\tChapter\tMaxHpRecover\nFix\t1\t0.25\n"},
            {"ConfigUpgradeBunker", "Id\tChapter\tSurvivorLimit\nBunk\t1\t2\n"},
            {"ConfigUpgradeShelter", "Id\tChapter\tCost1\tCost2\tReward\nUp\t1\tFood:-20\tFood:-5\tEXP:7\n"},
            {"ConfigSacrificeLearnSkill",
             "Id\tChapter\tCost1\tCost2\tRewards\nLearn\t1\tFood:-20\tFood:-5\tEXP:9\n"},
            {"ConfigDialog",
             "Id\tContent\tType\tAcceptText\tDeclineText\n"
             "Day1\tDay one.\tConfirm\tGo\t\n"
             "Man_dialog1\tMan speaks.\tNone\t\t\n"
             "FoodConsumed\tFed.\tNone\t\t\n"
             "Starving\tHungry.\tNone\t\t\n"
             "NotEnoughFood\tToo poor.\tNone\t\t\n"
             "Fix\tThe builder is here.\tConfirm\tOK\t\n"
             "Fix_Reward\tRepaired.\tNone\t\t\n"
             "Up_Encounter\tA builder waves.\tNone\t\t\n"
             "Up\tPay which?\tStatOptions\tSecond\tFirst\n"
             "Up_ShelterUpgradeCost1\tPaid the first.\tNone\t\t\n"
             "Up_ShelterUpgradeCost2\tPaid the second.\tNone\t\t\n"
             "Up_Reward\tUpgraded.\tNone\t\t\n"
             "Learn_Encounter\tA teacher.\tNone\t\t\n"
             "Learn\tPay which?\tStatOptions\tSecond\tFirst\n"
             "Learn_LearnSkillCost1\tPaid the first.\tNone\t\t\n"
             "Learn_LearnSkillCost2\tPaid the second.\tNone\t\t\n"},
        };
        ConfigManager::Init();
        SetUpPlayerData();
        // A fatal assertion inside SetUpPlayerData only leaves that helper, so SetUp has to stop
        // here itself before it builds a run on missing data.
        if (HasFatalFailure()) return;
        auto* root = engine::GameObject::Create("Run");
        panel = root->AddComponent<UIDialogControllerPanel>();
        days = root->AddComponent<DaySystemManager>();
        battle = root->AddComponent<BattleManager>();
        // The panel and the day system need each other, and both links must be set before
        // SetUpRun, which already shows day 1's line.
        days->_dialogController = panel;
        panel->_daySystem = days;
        SetUpRun();
    }
    // A new run at the end of day 1: 10 food, 50 of 100 hit points, no experience, room for 3.
    void SetUpRun() {
        sheet = std::make_shared<StatsManager>(10.f, 100.f, 50.f, 10, 0, days);
        sheet->SetSurvivorLimit(3);
        battle->InitStatManager(sheet, 1);
        days->Init();
        // The task is held in a local for as long as the loop below polls. What ends the wait is
        // the day's event reaching its end, not the task itself.
        engine::Task<void> first = days->NextDay();
        ASSERT_TRUE(RunUntil(
            [&] {
                // The emptiness check guards back(), and a last line of type None is left alone
                // because it asks nothing. Day 1's Confirm line is the one answered here.
                if (panel->Result() == SelectionState::Waiting && !panel->DialogItems().empty() &&
                    panel->DialogItems().back()->DialogType != DialogType::None)
                    panel->OnSecondOptionClick();
                return days->CurrentEvent() && days->CurrentEvent()->IsEnd();
            },
            600));
    }
    std::shared_ptr<BaseEvent> Event(const std::string& id) {
        auto entry = std::make_shared<DayEventModel>();
        entry->Day = 1;
        entry->EventType = EventType::ChoiceEvent;
        entry->EventID = id;
        // The kind made here does not matter to these tests: they call the BaseEvent actions
        // directly and never go through StartAction. The id in the entry picks the table rows and
        // the dialog lines.
        auto event = std::dynamic_pointer_cast<BaseEvent>(DayEventFactory::CreateEvent(EventType::Recruit));
        event->InitEvent(entry, days);
        return event;
    }
    // Runs `action`, answering each line that waits with `answer` (the food step's "Continue" too).
    Lines Run(engine::Task<void> action, SelectionState answer, size_t from) {
        EXPECT_TRUE(RunUntil(
            [&] {
                // The check runs on every poll, so an action that asks several times gets the same
                // answer each time. A stop goes through the day system, while the two options are
                // clicks on the panel.
                const bool waiting = panel->Result() == SelectionState::Waiting;
                if (waiting && answer == SelectionState::ForceStop) days->ForceStop();
                if (waiting && answer == SelectionState::FirstOption) panel->OnFirstOptionClick();
                if (waiting && answer == SelectionState::SecondOption) panel->OnSecondOptionClick();
                return action.IsCompleted();
            },
            3000));
        // A faulted task also counts as completed, so the wait above cannot tell failure from
        // success.
        EXPECT_FALSE(action.IsFaulted());
        Lines ids;
        for (size_t i = from; i < panel->DialogItems().size(); ++i)
            ids.push_back(panel->DialogItems()[i]->DialogId);
        return ids;
    }
    // Valid only when the panel's last line carries a reward list, because the pointer is followed
    // without a check. Tests call it right after an action whose last line shows its gain or loss.
    const EventStatRewardList& LastRewards() const { return *panel->DialogItems().back()->StatRewardsShow; }

    UIDialogControllerPanel* panel = nullptr;
    DaySystemManager* days = nullptr;
    BattleManager* battle = nullptr;
    std::shared_ptr<StatsManager> sheet;
};

TEST_F(BuilderActionTest, TheFoodStepFeedsTheSurvivorsOrTheShelterStarves) {
    // No survivor: nothing at all.
    size_t from = panel->DialogItems().size();
    EXPECT_TRUE(Run(Event("Any")->SurvivorAction(), SelectionState::SecondOption, from).empty());

    // One survivor moves the lookup to the second row: 4 food to pay, 5 gold when paid, a tenth of
    // the maximum hit points lost when not.
    sheet->RecruitASurvivor(SurvivorId::Man);
    struct Case {
        int32_t food;
        Lines lines;
        int32_t foodAfter;
        double goldGained;
        // A percentage of the maximum held just before the step, not a number of hit points.
        float maxHp;
    };
    const Case cases[] = {
        {4, {"Man_dialog1", "FoodConsumed"}, 0, 5, 100},  // exactly enough
        {3, {"Man_dialog1", "Starving"}, 3, 0, 90},       // one short: nothing taken, 10% of the maximum lost
    };
    // Both cases share one run, so the second starts from what the first left: 0 food, raised to
    // 3. Gold and maximum hit points are therefore read anew before each step and compared as
    // changes.
    for (const Case& c : cases) {
        sheet->AddFood(c.food - sheet->Food());
        const double gold = data->Gold->Value();
        const float maxHp = sheet->GetMaxHP();
        from = panel->DialogItems().size();
        EXPECT_EQ(Run(Event("Any")->SurvivorAction(), SelectionState::SecondOption, from), c.lines) << c.food;
        EXPECT_EQ(sheet->Food(), c.foodAfter) << c.food;
        EXPECT_DOUBLE_EQ(data->Gold->Value() - gold, c.goldGained) << c.food;
        EXPECT_FLOAT_EQ(sheet->GetMaxHP(), maxHp * c.maxHp / 100) << c.food;
        // A gold gain marks the fed case, whose line lists the food paid and then the gold. The
        // starving line lists only the lost maximum.
        if (c.goldGained > 0) {
            ASSERT_EQ(LastRewards().size(), 2u);
            EXPECT_EQ(LastRewards()[0].NumStr, "-4");
            EXPECT_EQ(LastRewards()[1].NumStr, "5");
        } else {
            ASSERT_EQ(LastRewards().size(), 1u);
            EXPECT_EQ(LastRewards()[0].StatType, EventStatsReward::MaxHpRate);
            EXPECT_EQ(LastRewards()[0].NumStr, "-0.1");
        }
    }
}

TEST_F(BuilderActionTest, TheBuildersVisitsGrantTheirRowsGain) {
    size_t from = panel->DialogItems().size();
    EXPECT_EQ(Run(Event("Fix")->RepairShelterAction(), SelectionState::SecondOption, from),
              (Lines{"Fix", "Fix_Reward"}));
    ASSERT_EQ(LastRewards().size(), 1u);
    EXPECT_EQ(LastRewards()[0].StatType, EventStatsReward::MaxHpRecover);
    EXPECT_EQ(LastRewards()[0].NumStr, "0.25");
    // The rate is taken of the maximum, not of the current hit points: 50 + 0.25 * 100 = 75.
    EXPECT_FLOAT_EQ(sheet->GetCurrentHP(), 75);

    from = panel->DialogItems().size();
    Run(Event("Bunk")->UpgradeBunkerAction(), SelectionState::SecondOption, from);
    // The row's 2 places are added to the limit of 3 set by SetUpRun.
    EXPECT_EQ(sheet->SurvivorLimit(), 5);
}

TEST_F(BuilderActionTest, APaidVisitChargesTheChosenPriceAndGrantsOnlyWhenPaid) {
    struct Case {
        const char* name;
        const char* id;
        int32_t food;
        SelectionState answer;
        Lines lines;
        int32_t foodAfter;
        int32_t exp;
    };
    const Case cases[] = {
        {"upgrade, second price",
         "Up",
         10,
         SelectionState::SecondOption,
         {"Up_Encounter", "Up", "Up_ShelterUpgradeCost2", "Up_Reward"},
         5,
         7},
        {"upgrade, first price",
         "Up",
         25,
         SelectionState::FirstOption,
         {"Up_Encounter", "Up", "Up_ShelterUpgradeCost1", "Up_Reward"},
         5,
         7},
        {"upgrade, first price refused",
         "Up",
         10,
         SelectionState::FirstOption,
         {"Up_Encounter", "Up", "NotEnoughFood"},
         10,
         0},
        {"upgrade stopped at its options",
         "Up",
         10,
         SelectionState::ForceStop,
         {"Up_Encounter", "Up"},
         10,
         0},
        {"lesson, second price",
         "Learn",
         10,
         SelectionState::SecondOption,
         {"Learn_Encounter", "Learn", "Learn_LearnSkillCost2"},
         5,
         9},
        {"lesson refused",
         "Learn",
         10,
         SelectionState::FirstOption,
         {"Learn_Encounter", "Learn", "NotEnoughFood"},
         10,
         0},
    };
    for (const Case& c : cases) {
        // Food and experience are checked as absolute numbers, so each case needs a new stat sheet
        // that starts at 0 experience.
        SetUpRun();
        sheet->AddFood(c.food - sheet->Food());
        const auto event = Event(c.id);
        // Counted before the next statement, since calling the action starts it and may add the
        // encounter line at once.
        const size_t from = panel->DialogItems().size();
        engine::Task<void> action =
            std::string(c.id) == "Up" ? event->UpgradeShelterAction() : event->SacrificeLearnSkillAction();
        EXPECT_EQ(Run(std::move(action), c.answer, from), c.lines) << c.name;
        // 10 - 5 and 25 - 20 both leave 5. A refused or stopped visit leaves the 10 untouched, as
        // nothing is taken in part.
        EXPECT_EQ(sheet->Food(), c.foodAfter) << c.name;
        EXPECT_EQ(sheet->Exp(), c.exp) << c.name;
        // Only a stop marks the event; a refused price is a normal end.
        EXPECT_EQ(event->ForceStopEvent(), c.answer == SelectionState::ForceStop) << c.name;
    }
}

}  // namespace
