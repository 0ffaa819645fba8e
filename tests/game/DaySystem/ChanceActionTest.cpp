// The chance and trade actions of day events on the game's own tables: the opening and random-event
// lines with their luck and changes (losses cut to what the run holds), the discovery's two options, the
// trade paid or refused with no line for a refused price, both wheels accepted, declined or stopped.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRandomEvent.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/DaySystem/EventModels/BaseEvent.h"
#include "game/DaySystem/EventModels/DayEventFactory.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/Scenes/LuckyWheelTemplates.h"
#include "game/Scenes/SkillSelectTemplates.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "game/UI/DaySystemUI/UILuckyWheelPopup.h"
#include "support/MenuUI.h"
#include "support/PlayerStore.h"

using namespace Vantor;

namespace {

using Lines = std::vector<std::string>;
using Stats = std::vector<std::string>;  // "Kind:number"

// A null list gives an empty result, so a line without rewards compares equal to {}. An entry of
// 30 gold becomes "Gold:30", with the number kept as the text the line shows.
Stats Texts(const std::shared_ptr<EventStatRewardList>& list) {
    Stats out;
    if (list)
        for (const auto& s : *list) out.push_back(engine::EnumName(s.StatType) + ":" + s.NumStr);
    return out;
}

// These tests run the same kind of actions on the game's own tables, so the expected numbers
// follow the rows in the assets folder and must change with them. SetUp also builds a UI holding
// the wheel and skill popups, because some actions open them. Event names a row and its catalog,
// and Run starts the action, answers its lines, works a wheel if one shows, and returns the line
// ids. Line then finds a shown line so its luck, options and rewards can be checked.
class ChanceActionTest : public testsupport::PlayerStoreTest {
  protected:
    void SetUp() override {
        PlayerStoreTest::SetUp();
        // Both template sets are registered before BuildMenuUI, which is asked below for the rows
        // of these two popups by name.
        RegisterLuckyWheelTemplates();
        RegisterSkillSelectTemplates();
        // The game's own tables, read from the assets folder.
        engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        ConfigManager::Init();
        SetUpPlayerData();
        if (HasFatalFailure()) return;
        ui = testsupport::BuildMenuUI(testsupport::RegisteredRows({"LuckyWheel", "SkillSelect"}), false);
        auto* root = engine::GameObject::Create("Run");
        panel = root->AddComponent<UIDialogControllerPanel>();
        days = root->AddComponent<DaySystemManager>();
        battle = root->AddComponent<BattleManager>();
        days->_dialogController = panel;
        panel->_daySystem = days;
        SetUpRun();
    }
    // A new chapter-1 run past its first day: 10 food, 50 of 100 hit points.
    void SetUpRun() {
        sheet = std::make_shared<StatsManager>(10.f, 100.f, 50.f, 10, 0, days);
        sheet->SetSurvivorLimit(3);
        battle->InitStatManager(sheet, 1);
        days->Init();
        engine::Task<void> first = days->NextDay();
        ASSERT_TRUE(RunUntil(
            [&] {
                // Only a line that asks something is answered; the emptiness check comes first
                // because back() needs an item.
                if (panel->Result() == SelectionState::Waiting && !panel->DialogItems().empty() &&
                    panel->DialogItems().back()->DialogType != DialogType::None)
                    panel->OnSecondOptionClick();
                return days->CurrentEvent() && days->CurrentEvent()->IsEnd();
            },
            600));
    }
    std::shared_ptr<BaseEvent> Event(const std::string& id, ChoiceEventCatalog catalog) {
        auto entry = std::make_shared<DayEventModel>();
        // The entry takes the day the run has reached, so the event belongs to the current day
        // after SetUpRun has played the first one.
        entry->Day = days->CurrentDay();
        entry->EventType = EventType::ChoiceEvent;
        entry->Catalog = catalog;
        entry->EventID = id;
        auto event =
            std::dynamic_pointer_cast<BaseEvent>(DayEventFactory::CreateEvent(EventType::ChoiceEvent));
        event->InitEvent(entry, days);
        return event;
    }
    // Runs the action `start` begins, answering each line that waits with `answer`; a wheel that shows is
    // spun and then closed. The ids of the lines it added.
    Lines Run(const std::function<engine::Task<void>()>& start, SelectionState answer) {
        const size_t from = panel->DialogItems().size();
        engine::Task<void> action = start();
        // Cleared for each run, while `lastWheel` is not. A test that relies on `lastWheel` has to
        // reset it itself.
        wheelShown = false;
        EXPECT_TRUE(RunUntil(
            [&] {
                // With no wheel on screen the cast gives null and the whole block is skipped, so
                // the same loop serves actions that never open one.
                if (auto* wheel =
                        dynamic_cast<UILuckyWheelPopup*>(Orvik::UIManager::GetVisiblePopup("LuckyWheel"))) {
                    wheelShown = true;
                    lastWheel = wheel;
                    // The wheel is clicked only when fully shown and at rest, not during its
                    // opening or a spin. While spins are left it is spun again, and at 0 it is
                    // closed, which lets the action go on.
                    if (wheel->VisibilityState == Orvik::VisibilityState::Shown && !wheel->IsSpinning()) {
                        if (*wheel->_spinCount > 0)
                            wheel->OnSpinClick();
                        else
                            wheel->OnCloseClick();
                    }
                }
                // Checked on every poll, so each waiting line of the action gets the same answer.
                const bool waiting = panel->Result() == SelectionState::Waiting;
                if (waiting && answer == SelectionState::ForceStop) days->ForceStop();
                if (waiting && answer == SelectionState::FirstOption) panel->OnFirstOptionClick();
                if (waiting && answer == SelectionState::SecondOption) panel->OnSecondOptionClick();
                return action.IsCompleted();
            },
            3000));
        EXPECT_FALSE(action.IsFaulted());
        Lines ids;
        for (size_t i = from; i < panel->DialogItems().size(); ++i)
            if (panel->DialogItems()[i]->DialogId != "LevelUp")  // the stat sheet's own line
                ids.push_back(panel->DialogItems()[i]->DialogId);
        return ids;
    }
    const DialogModel& Line(const std::string& id) const {
        // The search goes from the newest line back, so an id shown more than once gives its
        // latest line.
        for (auto it = panel->DialogItems().rbegin(); it != panel->DialogItems().rend(); ++it)
            if ((*it)->DialogId == id) return **it;
        static const DialogModel none;
        // The failure is recorded without leaving the test, so a reference still has to be
        // returned. The static empty model stays valid after the call.
        ADD_FAILURE() << "no line " << id;
        return none;
    }
    // The sheet is changed by a difference here: with 10 held, SetFood(4) adds -6.
    void SetFood(int food) { sheet->AddFood(food - sheet->Food()); }

    testsupport::MenuUI ui;
    UIDialogControllerPanel* panel = nullptr;
    DaySystemManager* days = nullptr;
    BattleManager* battle = nullptr;
    std::shared_ptr<StatsManager> sheet;
    bool wheelShown = false;
    // Kept after the popup closes, so its prize, parameters and hidden state can be read once the
    // action is over.
    UILuckyWheelPopup* lastWheel = nullptr;
};

TEST_F(ChanceActionTest, TheOpeningLineAndRandomEventsShowTheirLuckAndWhatTheRunTakes) {
    EXPECT_EQ(Run([&] { return Event("Day1", ChoiceEventCatalog::None)->StartChapterAction(); },
                  SelectionState::SecondOption),
              (Lines{"Day1"}));

    struct Case {
        const char* id;
        int food;
        LuckType luck;
        // What the line shows, which is the change really made and not always the one in the row.
        Stats shown;
        int foodAfter;
        float hpAfter;
        double goldGained;
    };
    // HpRate works on the current hit points: the horde takes a quarter of 50 and leaves 37.5.
    // With 15 food its loss of 10 leaves 5, with 4 food it is cut to 4 and leaves 0. The leak's
    // flat 50 takes everything the run has.
    const Case cases[] = {
        {"C1_EventWallet", 10, LuckType::MinorFortune, {"Gold:30"}, 10, 50, 30},
        {"C1_EventCans", 10, LuckType::Normal, {"Food:10"}, 20, 50, 0},
        {"C1_EventTruck", 10, LuckType::BigFortune, {"Food:30", "Gold:60"}, 40, 50, 60},
        {"C1_EventHorde", 15, LuckType::BadLuck, {"HpRate:-0.25", "Food:-10"}, 5, 37.5f, 0},
        // A loss the run cannot pay in full takes, and shows, what there is; one that takes nothing is
        // not shown.
        {"C1_EventHorde", 4, LuckType::BadLuck, {"HpRate:-0.25", "Food:-4"}, 0, 37.5f, 0},
        {"C1_EventRats", 0, LuckType::BadLuck, {}, 0, 50, 0},
        {"C1_EventLeak", 10, LuckType::BadLuck, {"HpFlat:-50"}, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + std::string(" with food ") + std::to_string(c.food));
        SetUpRun();
        SetFood(c.food);
        // Read before the event, because earlier cases have already added to the same gold.
        const double gold = data->Gold->Value();
        EXPECT_EQ(Run([&] { return Event(c.id, ChoiceEventCatalog::None)->RandomEventAction(); },
                      SelectionState::SecondOption),
                  (Lines{c.id}));
        EXPECT_EQ(Line(c.id).LuckType, c.luck);
        EXPECT_EQ(Texts(Line(c.id).StatRewardsShow), c.shown);
        EXPECT_EQ(sheet->Food(), c.foodAfter);
        EXPECT_FLOAT_EQ(sheet->GetCurrentHP(), c.hpAfter);
        EXPECT_DOUBLE_EQ(data->Gold->Value() - gold, c.goldGained);
    }
    // The row's own list is kept as authored.
    const auto* horde = ConfigManager::RandomEvent()->GetRandomEventById(1, "C1_EventHorde");
    ASSERT_NE(horde, nullptr);
    EXPECT_EQ(Texts(horde->StatReward()), (Stats{"HpRate:-0.25", "Food:-10"}));
}

TEST_F(ChanceActionTest, ARandomEventAppliesItsChangesOnlyAfterItsLineIsAnswered) {
    const double gold = data->Gold->Value();
    engine::Task<void> action = Event("C1_EventWallet", ChoiceEventCatalog::None)->RandomEventAction();
    // Stops as soon as the line asks for its answer, before anything is clicked.
    ASSERT_TRUE(RunUntil([&] { return panel->Result() == SelectionState::Waiting; }, 600));
    // Ten more frames give a change made too early the time to show up; the gold must still be the
    // same after them.
    Frames(10);
    EXPECT_DOUBLE_EQ(data->Gold->Value(), gold);
    panel->OnSecondOptionClick();
    ASSERT_TRUE(RunUntil([&] { return action.IsCompleted(); }, 600));
    EXPECT_DOUBLE_EQ(data->Gold->Value(), gold + 30);

    // A skill find opens the skill choice once applied.
    Run([&] { return Event("C1_EventManual", ChoiceEventCatalog::None)->RandomEventAction(); },
        SelectionState::SecondOption);
    EXPECT_EQ(Line("C1_EventManual").LuckType, LuckType::BigFortune);
    // The popup is waited for separately, since it may appear only after the action itself has
    // completed.
    EXPECT_TRUE(RunUntil([] { return Orvik::UIManager::GetVisiblePopup("SkillSelect") != nullptr; }, 120));
}

TEST_F(ChanceActionTest, AStopAtALineWhoseAnswerIsIgnoredEndsNothingEarlyButTheStoppedRunTakesNoChange) {
    // The opening line and the random event's line go on to their end; the stopped run takes nothing.
    EXPECT_EQ(Run([&] { return Event("Day1", ChoiceEventCatalog::None)->StartChapterAction(); },
                  SelectionState::ForceStop),
              (Lines{"Day1"}));
    // The stop above belongs to the old run; a new one is needed so that the wallet is tested with
    // its own stop.
    SetUpRun();
    const double gold = data->Gold->Value();
    EXPECT_EQ(Run([&] { return Event("C1_EventWallet", ChoiceEventCatalog::None)->RandomEventAction(); },
                  SelectionState::ForceStop),
              (Lines{"C1_EventWallet"}));
    // The line was played to its end, yet the 30 gold of the wallet is not paid because the run
    // was stopped while it waited.
    EXPECT_DOUBLE_EQ(data->Gold->Value(), gold);

    // The trade's encounter line goes on to its option line, where the stop ends the trade.
    SetUpRun();
    // The event is kept in a variable because its stop mark is read after the action ends.
    auto trade = Event("C1_Trade", ChoiceEventCatalog::TradeResources);
    // Two lines are expected although the stop is given at the first chance: the encounter line
    // does not look at its answer, the option line does.
    EXPECT_EQ(Run([&] { return trade->TradeResourceAction(); }, SelectionState::ForceStop),
              (Lines{"C1_Trade_Encounter", "C1_Trade"}));
    EXPECT_TRUE(trade->ForceStopEvent());
    EXPECT_EQ(sheet->Food(), 10);
}

TEST_F(ChanceActionTest, ADiscoveryGrantsTheChosenOptionAndNamesItsKind) {
    struct Case {
        SelectionState answer;
        Lines lines;
        int foodAfter;
        float hpAfter;
        // Empty when no option was taken, which also means there is no result line to check.
        std::string kind;
    };
    // The first option adds 20 food to the 10 held. The second heals a fifth of the current hit
    // points, 50 * 1.2 = 60. A stop grants neither and adds no reward line.
    const Case cases[] = {
        {SelectionState::FirstOption, {"C1_Discover", "C1_Discover_Reward1"}, 30, 50, "Food"},
        {SelectionState::SecondOption, {"C1_Discover", "C1_Discover_Reward2"}, 10, 60, "HpRate"},
        {SelectionState::ForceStop, {"C1_Discover"}, 10, 50, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        SetUpRun();
        auto event = Event("C1_Discover", ChoiceEventCatalog::Discover);
        EXPECT_EQ(Run([&] { return event->DiscoverAction(); }, c.answer), c.lines);
        // The options are shown before the choice, so they are the same whatever the answer, a
        // stop included.
        EXPECT_EQ(Texts(Line("C1_Discover").StatOptionsShow), (Stats{"Food:20", "HpRate:0.2"}));
        EXPECT_EQ(sheet->Food(), c.foodAfter);
        EXPECT_FLOAT_EQ(sheet->GetCurrentHP(), c.hpAfter);
        EXPECT_EQ(event->ForceStopEvent(), c.answer == SelectionState::ForceStop);
        if (c.kind.empty()) continue;
        const DialogModel& result = Line(c.lines.back());
        // The result text must contain the name of the granted kind, such as "Food", filled in
        // from the chosen option.
        EXPECT_NE(result.Content.find(c.kind), std::string::npos) << result.Content;
        EXPECT_EQ(Texts(result.StatRewardsShow).size(), 1u);
    }
}

TEST_F(ChanceActionTest, ATradeChargesThenGrantsAndARefusedPriceBuysNothingAndSaysNothing) {
    struct Case {
        const char* name;
        int food;
        SelectionState answer;
        Lines lines;
        // Price first, then gain. The text check at the end of the loop relies on this order.
        Stats shown;
        int foodAfter;
        float dmgFactor;
        float maxHpFactor;
    };
    // The first trade costs 10 food for 7% attack: 15 pays and leaves 5, while 5 is too little and
    // changes nothing. The second costs 8% of the maximum hit points for 20 food, so it can be
    // paid with no food at all.
    const Case cases[] = {
        {"first, paid",
         15,
         SelectionState::FirstOption,
         {"C1_Trade_Encounter", "C1_Trade", "C1_Trade_Reward1"},
         {"Food:-10", "AtkRate:0.07"},
         5,
         1.07f,
         1},
        {"first, refused", 5, SelectionState::FirstOption, {"C1_Trade_Encounter", "C1_Trade"}, {}, 5, 1, 1},
        {"second, paid",
         0,
         SelectionState::SecondOption,
         {"C1_Trade_Encounter", "C1_Trade", "C1_Trade_Reward2"},
         {"MaxHpRate:-0.08", "Food:20"},
         20,
         1,
         0.92f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpRun();
        SetFood(c.food);
        // Both values are read before the trade, as the cases give factors and not final numbers.
        const float dmg = sheet->GetDMG();
        const float maxHp = sheet->GetMaxHP();
        auto event = Event("C1_Trade", ChoiceEventCatalog::TradeResources);
        EXPECT_EQ(Run([&] { return event->TradeResourceAction(); }, c.answer), c.lines);
        // The option line names only what each trade gives; the prices appear first on the result
        // line.
        EXPECT_EQ(Texts(Line("C1_Trade").StatOptionsShow), (Stats{"AtkRate:0.07", "Food:20"}));
        EXPECT_EQ(sheet->Food(), c.foodAfter);
        EXPECT_NEAR(sheet->GetDMG(), dmg * c.dmgFactor, 0.5f);
        EXPECT_FLOAT_EQ(sheet->GetMaxHP(), maxHp * c.maxHpFactor);
        // A refused price ends the trade in the normal way and does not mark the event as stopped.
        EXPECT_FALSE(event->ForceStopEvent());
        if (c.shown.empty()) continue;
        const DialogModel& result = Line(c.lines.back());
        EXPECT_EQ(Texts(result.StatRewardsShow), c.shown);
        // Cuts each entry at its colon, so "Food:-10" and "AtkRate:0.07" must read "gave Food and
        // got AtkRate" in the text.
        const std::string gave = c.shown[0].substr(0, c.shown[0].find(':'));
        const std::string got = c.shown[1].substr(0, c.shown[1].find(':'));
        EXPECT_NE(result.Content.find("gave " + gave + " and got " + got), std::string::npos)
            << result.Content;
    }
}

TEST_F(ChanceActionTest, TheWheelsSpinOnlyWhenAcceptedAndTheRiskyOneShowsItsBadLuckRate) {
    struct Case {
        const char* name;
        bool risky;
        SelectionState answer;
        Lines lines;
        bool spun;
    };
    // The second option accepts and the first declines. Declining the plain wheel just ends,
    // declining the risky one adds a line of its own, and a stop adds nothing in either.
    const Case cases[] = {
        {"plain, accepted", false, SelectionState::SecondOption, {"C1_LuckyWheel"}, true},
        {"plain, declined", false, SelectionState::FirstOption, {"C1_LuckyWheel"}, false},
        {"plain, stopped", false, SelectionState::ForceStop, {"C1_LuckyWheel"}, false},
        {"risky, accepted",
         true,
         SelectionState::SecondOption,
         {"C1_RiskyWheel_Encounter", "C1_RiskyWheel"},
         true},
        {"risky, declined",
         true,
         SelectionState::FirstOption,
         {"C1_RiskyWheel_Encounter", "C1_RiskyWheel", "C1_RiskyWheel_RefuseRiskySpin"},
         false},
        {"risky, stopped",
         true,
         SelectionState::ForceStop,
         {"C1_RiskyWheel_Encounter", "C1_RiskyWheel"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpRun();
        // Run leaves this pointer as it was, so without the reset a case whose wheel never opened
        // could pass on the wheel of the case before.
        lastWheel = nullptr;
        const std::string id = c.risky ? "C1_RiskyWheel" : "C1_LuckyWheel";
        auto event = Event(id, c.risky ? ChoiceEventCatalog::RiskySpin : ChoiceEventCatalog::Spin);
        EXPECT_EQ(Run([&] { return c.risky ? event->RiskySpinAction() : event->SpinAction(); }, c.answer),
                  c.lines);
        EXPECT_EQ(wheelShown, c.spun);
        // Declining is an answer like any other; only the stop marks the event.
        EXPECT_EQ(event->ForceStopEvent(), c.answer == SelectionState::ForceStop);
        if (c.spun) {
            ASSERT_NE(lastWheel, nullptr);
            EXPECT_EQ(lastWheel->_param.SpinEventId, id);
            EXPECT_EQ(lastWheel->_param.IsRiskySpin, c.risky);
            EXPECT_TRUE(lastWheel->LastPrize().has_value()) << "the action waited for the prize";
            // The action has completed by now, so a hidden wheel shows that it also waited for the
            // player to close the popup.
            EXPECT_EQ(lastWheel->VisibilityState, Orvik::VisibilityState::Hidden);
        }
        if (c.risky) {
            // The chance of a bad-luck slot, on the encounter and on the line that asks.
            EXPECT_FLOAT_EQ(Line("C1_RiskyWheel_Encounter").RiskyRate, 0.33f);
            EXPECT_FLOAT_EQ(Line("C1_RiskyWheel").RiskyRate, 0.33f);
        }
    }
}

}  // namespace
