// Day events: the factory's kinds, the set-up and state errors, the end step once, and the choice
// event's catalogs.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/DaySystem/EventModels/BaseEvent.h"
#include "game/DaySystem/EventModels/DayEventFactory.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

// Gives the message of the exception a task holds, or an empty string when it has not faulted.
// Errors of StartAction are read this way because they arrive inside the returned task and are not
// thrown at the caller.
std::string ErrorOf(const engine::Task<void>& task) {
    if (!task.IsFaulted()) return "";
    try {
        std::rethrow_exception(task.Exception());
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Events are tested here for their life cycle, not for their gains, so the set-up has no player
// data, stat sheet or battle. The only dialog row is "Ask", and every plan entry uses that id, so
// whichever action an event plays finds its line there. Tests start an event directly, answer or
// stop the line on the panel, and then read the event's state and the number of lines.
class DayEventTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        config->_lstAssets = {{"ConfigDialog",
                               "Id\tContent\tType\tAcceptText\tDeclineText\n"
                               "Ask\tWell?\tAcceptDecline\tYes\tNo\n"}};
        ConfigManager::Init();
        auto* root = engine::GameObject::Create("Run");
        panel = root->AddComponent<UIDialogControllerPanel>();
        days = root->AddComponent<DaySystemManager>();
        days->_dialogController = panel;
        panel->_daySystem = days;
        // Done last, so that whatever the set-up above left in it does not count towards the test.
        log_.clear();
    }
    // A plan entry that is not the chapter's last day (chapter 1 of the game's tables).
    static std::shared_ptr<DayEventModel> Entry(EventType type,
                                                ChoiceEventCatalog catalog = ChoiceEventCatalog::None) {
        auto e = std::make_shared<DayEventModel>();
        e->Day = 2;
        e->EventType = type;
        e->Catalog = catalog;
        e->EventID = "Ask";
        return e;
    }

    UIDialogControllerPanel* panel = nullptr;
    DaySystemManager* days = nullptr;
};

// Walks through both halves of the enum. Several refused types, such as Spin and
// SacrificeLearnSkill, also exist as catalogs of a choice event and are played through that kind.
TEST_F(DayEventTest, TheFactoryMakesTheElevenKindsAndRefusesTheRest) {
    struct Case {
        EventType type;
        const char* kind;  // empty: no kind
    };
    const Case cases[] = {
        {EventType::Start, "StartEvent"},
        {EventType::RandomEvent, "RandomEvent"},
        {EventType::ChoiceEvent, "ChoiceEvent"},
        {EventType::RepairShelter, "RepairShelterEvent"},
        {EventType::Battle, "BattleEvent"},
        {EventType::EliteBattle, "EliteBattleEvent"},
        {EventType::BossBattle, "BossBattleEvent"},
        {EventType::Recruit, "RecruitEvent"},
        {EventType::UpgradeBunker, "UpgradeBunkerEvent"},
        {EventType::SacrificeRecruit, "SacrificeRecruitEvent"},
        {EventType::UpgradeShelter, "UpgradeShelterEvent"},
        {EventType::None, ""},
        {EventType::Spin, ""},
        {EventType::RiskySpin, ""},
        {EventType::TradeResources, ""},
        {EventType::Discover, ""},
        {EventType::EncounterBattle, ""},
        {EventType::RiskyEncounter, ""},
        {EventType::SacrificeLearnSkill, ""},
    };
    for (const Case& c : cases) {
        const std::string name = engine::EnumName(c.type);
        // Looks at the first character, so an empty string sends the type to the refusal check
        // below.
        if (*c.kind) {
            const auto event = DayEventFactory::CreateEvent(c.type);
            ASSERT_NE(event, nullptr) << name;
            EXPECT_EQ(event->KindName(), c.kind);
            EXPECT_FALSE(event->IsEnd());
            EXPECT_FALSE(event->IsExecuting());
            EXPECT_FALSE(event->ForceStopEvent());
            continue;
        }
        try {
            DayEventFactory::CreateEvent(c.type);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << name << " made an event";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Unknown event type: " + name);
        }
    }
}

TEST_F(DayEventTest, InitNamesTheMissingArgument) {
    const auto event = DayEventFactory::CreateEvent(EventType::Battle);
    // Proves that the exception is thrown, so the try block below only has to read its message.
    // The second half has no such check before it and needs its own ADD_FAILURE.
    EXPECT_THROW(event->InitEvent(nullptr, days), std::invalid_argument);
    try {
        event->InitEvent(nullptr, days);
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'day'"), std::string::npos) << e.what();
    }
    try {
        event->InitEvent(Entry(EventType::Battle), nullptr);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'daySystem'"), std::string::npos) << e.what();
    }
}

TEST_F(DayEventTest, AnEventStartsOnceAndEndsOnce) {
    const auto event = DayEventFactory::CreateEvent(EventType::Recruit);
    event->InitEvent(Entry(EventType::Recruit), days);
    // The call runs at once up to the first wait, so the event already counts as executing and its
    // line is asked before any frame passes.
    engine::Task<void> run = event->StartAction();
    EXPECT_TRUE(event->IsExecuting());
    EXPECT_FALSE(run.IsCompleted());  // waits for the line's answer
    // A second start must fail in its own task and leave the first alone; the line is still
    // waiting and can still be answered.
    engine::Task<void> second = event->StartAction();
    EXPECT_EQ(ErrorOf(second), "Cannot perform action - RecruitEvent is already executing");
    EXPECT_FALSE(run.IsCompleted());  // the first run goes on
    panel->OnSecondOptionClick();
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }, 60));
    EXPECT_FALSE(run.IsFaulted());
    EXPECT_TRUE(event->IsEnd());
    EXPECT_FALSE(event->IsExecuting());
    EXPECT_EQ(ErrorOf(event->StartAction()), "Cannot perform action - RecruitEvent is already ended");
    // Ending an ended event completes immediately and does nothing more: the panel still holds the
    // single line from the first run.
    engine::Task<void> end = event->EndEvent();
    EXPECT_TRUE(end.IsCompletedSuccessfully());
    EXPECT_EQ(panel->DialogItems().size(), 1u);
}

TEST_F(DayEventTest, AChoiceEventPlaysItsCatalogAndNoneOnlyEnds) {
    struct Case {
        ChoiceEventCatalog catalog;
        size_t lines;
    };
    // The value 42 names no catalog and must behave like None: no line, only the end. The others
    // each show one line before they wait.
    const Case cases[] = {
        {ChoiceEventCatalog::None, 0},
        {static_cast<ChoiceEventCatalog>(42), 0},
        {ChoiceEventCatalog::Recruit, 1},
        {ChoiceEventCatalog::Spin, 1},
        {ChoiceEventCatalog::SacrificeLearnSkill, 1},
        {ChoiceEventCatalog::RiskyEncounter, 1},
    };
    for (const Case& c : cases) {
        // Empties the panel, so that the count below covers this case alone.
        panel->Init();
        const auto event = DayEventFactory::CreateEvent(EventType::ChoiceEvent);
        event->InitEvent(Entry(EventType::ChoiceEvent, c.catalog), days);
        engine::Task<void> run = event->StartAction();
        // Gives the event two frames to show its line before the count.
        Frames(2);
        EXPECT_EQ(panel->DialogItems().size(), c.lines) << engine::EnumName(c.catalog);
        // Clicked in every case, also where no line waits; there the event has to end all the
        // same.
        panel->OnFirstOptionClick();
        ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }, 60));
        EXPECT_TRUE(event->IsEnd());
        EXPECT_FALSE(event->ForceStopEvent());
    }
}

TEST_F(DayEventTest, AStopWhileTheLineWaitsMarksTheEventStopped) {
    const auto event = DayEventFactory::CreateEvent(EventType::Recruit);
    event->InitEvent(Entry(EventType::Recruit), days);
    engine::Task<void> run = event->StartAction();
    // The stop is given to the panel and not to the day system, which did not start this event.
    // The event must notice it from the answer its line returns, and it still reaches its end.
    panel->ForceStop();
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }, 60));
    EXPECT_TRUE(event->ForceStopEvent());
    EXPECT_TRUE(event->IsEnd());
}

}  // namespace

namespace {

// The wait takes no line of its own: it returns whatever answer the panel holds, so a line
// answered earlier is enough to let the food step go on.
TEST_F(DayEventTest, TheFoodStepsWaitTakesTheAnswerThePanelHolds) {
    auto line = std::make_shared<DialogModel>("Ask", 2, LuckType::Normal, nullptr, nullptr);
    engine::Task<SelectionState> asked = days->ShowNewDialog(line);
    // This answer stays on the panel after the line is done and is what the next wait returns.
    panel->OnFirstOptionClick();
    ASSERT_TRUE(RunUntil([&] { return asked.IsCompleted(); }, 60));
    // The last line's answer, without a tap: only the buttons' hide (200 ms) is waited for.
    engine::Task<SelectionState> next = days->StartSurvivorAction();
    // The limit is kept far below the 60 used for the line, since no new answer may be needed.
    ASSERT_TRUE(RunUntil([&] { return next.IsCompleted(); }, 15));
    EXPECT_EQ(next.Result(), SelectionState::FirstOption);
    // A stop without an event only sets the answer.
    days->ForceStop();
    engine::Task<SelectionState> stopped = days->StartSurvivorAction();
    ASSERT_TRUE(RunUntil([&] { return stopped.IsCompleted(); }, 15));
    EXPECT_EQ(stopped.Result(), SelectionState::ForceStop);
    // Showing a line and stopping it must not create an event; none was started in this test.
    EXPECT_EQ(days->CurrentEvent(), nullptr);
}

}  // namespace
