// The battle actions of day events: the battle's kind from its last wave, the hand-over to the battle
// and its result, the stop at the battle line, the encounter's fight or avoidance, and the risky
// encounter's rewards and battle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/EnvironmentScale.h"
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

// Each battle is built so that looking at the wrong wave gives the wrong kind. Plain has an elite
// in wave 1 but none in its last wave, Elite has a boss in wave 1 but only an elite in its last,
// and Boss has both in its single wave. The tab at the end of some rows keeps the empty BossIds
// cell, so that each row has all 8 cells.
const char* kWaves =
    "Battle\tWave\tNormalQuantity\tNormalIds\tEliteQuantity\tEliteIds\tBossQuantity\tBossIds\n"
    "Plain\t1\t1\tZombie1\t1\tElite1\t0\t\n"
    "Plain\t2\t2\tZombie1\t0\t\t0\t\n"
    "Elite\t1\t1\tZombie1\t0\t\t1\tBoss1\n"
    "Elite\t2\t1\tZombie1\t1\tElite1\t0\t\n"
    "Boss\t1\t1\tZombie1\t1\tElite1\t1\tBoss1\n";

// Puts the dialog panel, day system and battle manager on one object and plays the user: Answer
// presses the panel's buttons, and Run also decides the battles. The tests then compare the dialog
// lines that were shown and the state left behind.
class BattleActionTest : public testsupport::PlayerStoreTest {
  protected:
    void SetUp() override {
        PlayerStoreTest::SetUp();
        engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        LoadTables("Plain", 0.5f);
        SetUpPlayerData();
        // A failed ASSERT inside a called function only leaves that function, so SetUp has to ask
        // for it and stop by itself.
        if (HasFatalFailure()) return;
        auto* root = engine::GameObject::Create("Run");
        panel = root->AddComponent<UIDialogControllerPanel>();
        days = root->AddComponent<DaySystemManager>();
        battle = root->AddComponent<BattleManager>();
        scale = root->AddComponent<EnvironmentScale>();
        // The day system and the panel refer to each other, so both links must be set before the
        // first day starts.
        days->_dialogController = panel;
        panel->_daySystem = days;
        sheet = std::make_shared<StatsManager>(10.f, 100.f, 100.f, 20, 0, days);
        battle->InitStatManager(sheet, 1);
        // Day 1 of chapter 1: its start line answered.
        days->Init();
        // The first day waits for an answer to its start line, so the task is held here while
        // RunUntil polls and answers. The condition tests CurrentEvent before calling IsEnd on it,
        // because there may be no event yet.
        engine::Task<void> first = days->NextDay();
        ASSERT_TRUE(RunUntil(
            [&] {
                Answer(SelectionState::SecondOption);
                return days->CurrentDay() == 1 && days->CurrentEvent() && days->CurrentEvent()->IsEnd();
            },
            600));
        // Lines logged during the setup shouldn't count as those of the test.
        log_.clear();
    }
    // Replaces all tables with small ones and loads them again, so a test can call it in the
    // middle to change the battle pool or the risky encounter's battle chance. The fixture's
    // objects stay as they are.
    void LoadTables(const std::string& pool, float battleRate) {
        auto* config = ConfigManager::Instance();
        // The normal bonus columns hold 0.1 and the hard ones 0.5, which lets a test tell from the
        // enemy HP scale which set was used: 1 + 0.1 gives 1.1 and 1 + 0.5 gives 1.5.
        config->_lstAssets = {
            {"ConfigHeroLevel", "Level\tcumEXP\tReward\n1\t0\t\n"},
            {"ConfigChapterDay",
             "DayMin\tDayMax\tChapter\tEvents\tIsSort\tIsShow\tIsNail\n1\t1\t1\tStart\ttrue\ttrue\tfalse\n"
             "9\t9\t1\tRecruit\ttrue\ttrue\tfalse\n"},
            {"ConfigBattle", kWaves},
            {"ConfigBattleByDay",
             "Day\tChapter\tBattlePool\tHPBonusNormalRate\tAtkBonusNormalRate\tSpdBonusNormalRate\t"
             "ExpBonusNormalRate\tGoldBonusNormalRate\tHPBonusHardRate\tAtkBonusHardRate\tSpdBonusHardRate\t"
             "ExpBonusHardRate\tGoldBonusHardRate\n1\t1\t" +
                 pool + "\t0.1\t0.1\t0.1\t0\t0\t0.5\t0.5\t0.5\t0\t0\n"},
            {"ConfigRiskyEncounterBattle", "Id\tChapter\tBattleRate\tReward1\tReward2\tReward3\nRisky\t1\t" +
                                               std::to_string(battleRate) + "\tFood:1\tFood:2\tFood:3\n"},
            {"ConfigDialog",
             "Id\tContent\tType\tAcceptText\tDeclineText\n"
             "Day1\tDay one.\tConfirm\tGo\t\n"
             "Plain\tThey come.\tBattle\tFight\t\n"
             "Elite\tA big one.\tBattle\tFight\t\n"
             "Boss\tThe giant.\tBattle\tFight\t\n"
             "BattleReward\tThey fall back.\tNone\t\t\n"
             "Meet_Encounter\tSomeone waves.\tNone\t\t\n"
             "Meet\tFight or hide?\tAcceptDecline\tFight\tHide\n"
             "Meet_AvoidBattle\tYou hide.\tNone\t\t\n"
             "Risky\tGo on?\tRiskyAccept\tGo\tLeave\n"
             "Risky_Leave\tYou leave.\tNone\t\t\n"
             "Risky_Battle\tAmbush!\tNone\t\t\n"
             "Risky_Reward1\tA can.\tRiskyAccept\tGo\tLeave\n"
             "Risky_Reward2\tTwo cans.\tRiskyAccept\tGo\tLeave\n"
             "Risky_Reward3\tThree cans.\tNone\t\t\n"},
        };
        ConfigManager::Init();
    }
    std::shared_ptr<BaseEvent> Event(EventType type, const std::string& id) {
        auto entry = std::make_shared<DayEventModel>();
        entry->Day = 1;
        entry->EventType = type;
        entry->EventID = id;
        // The actions under test are called through BaseEvent, so any concrete event will do, and
        // a Recruit event is created whatever `type` says. The type and id that matter are those
        // in the entry passed to InitEvent.
        auto event = std::dynamic_pointer_cast<BaseEvent>(DayEventFactory::CreateEvent(EventType::Recruit));
        event->InitEvent(entry, days);
        return event;
    }
    // Answers the newest line when it waits for a button.
    void Answer(SelectionState answer) {
        const auto& lines = panel->DialogItems();
        // The empty check must come first, since back() on an empty list is undefined. Lines of
        // type None have no buttons to press.
        if (lines.empty() || lines.back()->DialogType == DialogType::None) return;
        // This is polled again and again, so a line that already has its answer must not be
        // clicked a second time.
        if (panel->Result() != SelectionState::Waiting) return;
        if (answer == SelectionState::SecondOption) panel->OnSecondOptionClick();
        if (answer == SelectionState::FirstOption) panel->OnFirstOptionClick();
    }
    // Runs `action`, answering each waiting line with the next of `answers` (then the last again) and
    // ending a started battle with `won`.
    // `from`: the number of lines before the action began.
    void Run(size_t from, engine::Task<void> action, std::vector<SelectionState> answers, bool won = true) {
        // `seen` is the number of lines already dealt with. Starting it at `from` keeps older
        // lines from being answered, and raising it after each answer gives every waiting line a
        // single one.
        size_t next = 0, seen = from;
        ASSERT_TRUE(RunUntil(
            [&] {
                // The battle isn't played out: as soon as it waits, its result is set directly.
                if (battle->InCombat() && battle->BattleState() == BattleState::Waiting) {
                    played = true;
                    won ? battle->BattleWin() : battle->BattleLose();
                }
                const auto& lines = panel->DialogItems();
                if (lines.size() > seen && lines.back()->DialogType != DialogType::None &&
                    panel->Result() == SelectionState::Waiting) {
                    // The index is capped at the last answer, so {SecondOption} accepts every
                    // line, while {SecondOption, FirstOption} accepts the first and declines the
                    // rest. The list must not be empty, or size() - 1 would wrap around.
                    Answer(answers[std::min(next, answers.size() - 1)]);
                    ++next;
                    seen = lines.size();
                }
                return action.IsCompleted();
            },
            3000));
        // The tests look only at the outcome, so an action that ended in a fault has to show up
        // here.
        EXPECT_FALSE(action.IsFaulted());
    }
    // Returns the ids in the order shown. Comparing the whole list also catches an extra line, a
    // missing one or a wrong order.
    std::vector<std::string> LinesSince(size_t from) const {
        std::vector<std::string> ids;
        for (size_t i = from; i < panel->DialogItems().size(); ++i)
            ids.push_back(panel->DialogItems()[i]->DialogId);
        return ids;
    }

    UIDialogControllerPanel* panel = nullptr;
    DaySystemManager* days = nullptr;
    BattleManager* battle = nullptr;
    EnvironmentScale* scale = nullptr;
    std::shared_ptr<StatsManager> sheet;
    // Run sets this when it ends a battle but doesn't clear it, so tests with several cases must
    // reset it before each one.
    bool played = false;
};

using Lines = std::vector<std::string>;

TEST_F(BattleActionTest, TheLastWaveNamesTheDaysKindAndAWinShowsTheGoldEarned) {
    struct Case {
        const char* battle;
        EventType kind;
    };
    const Case cases[] = {
        {"Plain", EventType::Battle},  // an elite in an earlier wave only
        {"Elite", EventType::EliteBattle},
        {"Boss", EventType::BossBattle},  // elites and a boss: the boss decides
    };
    for (const Case& c : cases) {
        LoadTables(c.battle, 0);
        played = false;
        // The id is no battle of the tables. The action has to replace it with the battle from the
        // day's pool, and to set the kind from that battle's last wave.
        const auto event = Event(EventType::Battle, "drawn before");
        const size_t from = panel->DialogItems().size();
        Run(from, event->BattleAction(false),
            {SelectionState::FirstOption});  // the declining button also fights
        EXPECT_TRUE(played) << c.battle;
        EXPECT_EQ(event->DayEvent()->EventID, c.battle);
        EXPECT_EQ(event->DayEvent()->EventType, c.kind) << c.battle;
        EXPECT_EQ(LinesSince(from), (Lines{c.battle, "BattleReward"}));
        const auto& rewards = *panel->DialogItems().back()->StatRewardsShow;
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].StatType, EventStatsReward::Gold);
        EXPECT_EQ(rewards[0].NumStr, "0") << "no kills, no gold";
        EXPECT_FLOAT_EQ(scale->EnemyHpScale, 1.1f) << "a battle day takes the normal columns";
    }
}

TEST_F(BattleActionTest, AStopAtTheBattleLineStartsNoBattleButKeepsTheNewBattle) {
    LoadTables("Boss", 0);
    const auto event = Event(EventType::Battle, "drawn before");
    engine::Task<void> action = event->BattleAction(false);
    // A few frames let the action show the battle line and wait there. No answer is given, so only
    // the stop can end it.
    Frames(5);
    days->ForceStop();
    ASSERT_TRUE(RunUntil([&] { return action.IsCompleted(); }, 120));
    EXPECT_TRUE(event->ForceStopEvent());
    EXPECT_FALSE(battle->InCombat());
    // Id and kind are already the new ones although nobody fought: they are set before the battle
    // line is answered.
    EXPECT_EQ(event->DayEvent()->EventID, "Boss");
    EXPECT_EQ(event->DayEvent()->EventType, EventType::BossBattle);
}

TEST_F(BattleActionTest, ALostBattleEndsWithoutTheRewardLine) {
    const auto event = Event(EventType::Battle, "Plain");
    const size_t from = panel->DialogItems().size();
    Run(from, event->BattleAction(false), {SelectionState::SecondOption}, /*won=*/false);
    EXPECT_TRUE(played);
    EXPECT_EQ(LinesSince(from), (Lines{"Plain"}));
}

TEST_F(BattleActionTest, AnEncounterIsFoughtOnTheHardColumnsOrAvoided) {
    struct Case {
        SelectionState answer;
        bool fought;
        Lines lines;
    };
    const Case cases[] = {
        {SelectionState::SecondOption, true, {"Meet_Encounter", "Meet", "Plain", "BattleReward"}},
        {SelectionState::FirstOption, false, {"Meet_Encounter", "Meet", "Meet_AvoidBattle"}},
    };
    for (const Case& c : cases) {
        played = false;
        // The scale outlives a case. Without the reset, the 1.5 of the fought encounter would
        // still be there when the avoided one expects an untouched 1.
        scale->EnemyHpScale = 1;
        const auto event = Event(EventType::ChoiceEvent, "Meet");
        const size_t from = panel->DialogItems().size();
        // Meet_Encounter has no buttons, so the first answer goes to Meet. The second accepts the
        // Plain battle line, and stays unused when the encounter is avoided.
        Run(from, event->EncounterBattleAction(), {c.answer, SelectionState::SecondOption});
        EXPECT_EQ(played, c.fought);
        EXPECT_EQ(LinesSince(from), c.lines);
        EXPECT_FLOAT_EQ(scale->EnemyHpScale, c.fought ? 1.5f : 1.f);
    }
}

TEST_F(BattleActionTest, ARiskyEncounterPaysUpToThreeRewardsOrEndsInABattle) {
    struct Case {
        const char* name;
        float rate;
        std::vector<SelectionState> answers;
        bool fought;
        int32_t food;  // gained
        Lines lines;
    };
    // Chances of 0 and 1 take the luck out of the cases. Three rewards give 1 + 2 + 3 = 6 food,
    // and the third line has no buttons, so the encounter ends there by itself.
    const Case cases[] = {
        {"left at once", 0, {SelectionState::FirstOption}, false, 0, {"Risky", "Risky_Leave"}},
        {"three rewards",
         0,
         {SelectionState::SecondOption},
         false,
         6,
         {"Risky", "Risky_Reward1", "Risky_Reward2", "Risky_Reward3"}},
        {"one reward then leave",
         0,
         {SelectionState::SecondOption, SelectionState::FirstOption},
         false,
         1,
         {"Risky", "Risky_Reward1", "Risky_Leave"}},
        {"a sure battle",
         1,
         {SelectionState::SecondOption},
         true,
         0,
         {"Risky", "Risky_Battle", "Plain", "BattleReward"}},
    };
    for (const Case& c : cases) {
        LoadTables("Plain", c.rate);
        played = false;
        // All cases share one sheet and its food carries over, so the gain is measured against the
        // amount before the action.
        const int32_t food0 = sheet->Food();
        const auto event = Event(EventType::ChoiceEvent, "Risky");
        const size_t from = panel->DialogItems().size();
        Run(from, event->RiskyEncounterAction(), c.answers);
        EXPECT_EQ(played, c.fought) << c.name;
        EXPECT_EQ(sheet->Food() - food0, c.food) << c.name;
        EXPECT_EQ(LinesSince(from), c.lines) << c.name;
        // The first line of the encounter carries the battle chance. It went through the table as
        // text, hence the tolerance.
        EXPECT_NEAR(panel->DialogItems()[from]->RiskyRate, c.rate, 1e-6) << c.name;
    }
}

}  // namespace
