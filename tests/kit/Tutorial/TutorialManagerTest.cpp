// Tutorial chains: start, successors, refusal, lookups, failures and destroyed steps.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/core/Object.h"
#include "kit/Tutorial/Basic/TutorialBridge.h"

using engine::LogLevel;
using namespace tutorialtest;

using Lines = std::vector<std::string>;

// Three linked steps are played to the end, then the chain is entered again at its second step.
// The empty successor id of the third step is what ends the run.
TEST_F(TutorialTest, ChainFollowsNextIdsUntilNoneAndCanStartAgain) {
    auto* a = AddStep("Equip_TapMenu", "Equip_TapItem");
    auto* b = AddStep("Equip_TapItem", "Equip_TapEquip");
    auto* c = AddStep("Equip_TapEquip", "");
    AddSetting(b, "fade", 0.5, 0.25);

    engine::Task<void> play = manager->Play("Equip_TapMenu");
    EXPECT_EQ(manager->CurrentStep(), a);
    EXPECT_TRUE(Visible(a));
    // This step has no settings, so Play has already taken it through Showing to Shown and Next
    // takes effect immediately. The chain checks the step once a frame, so one frame must pass
    // before the successor becomes current.
    a->Next();
    Frames(1);
    EXPECT_EQ(manager->CurrentStep(), b);
    EXPECT_TRUE(Visible(b));
    EXPECT_FALSE(Visible(a));
    ASSERT_TRUE(RunChainToEnd(play));
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(manager->CurrentStep(), nullptr);
    // Running to the end must leave nothing behind: no current step, and each step hidden both in
    // its state and on screen.
    for (auto* s : {a, b, c}) {
        EXPECT_EQ(s->State(), TutorialStepState::Hiden);
        EXPECT_FALSE(Visible(s));
    }
    // Three steps with four states each, plus the two sides of the one setting, give 14 lines. The
    // setting's show falls between Showing and Shown and its hide between Hidding and Hiden, and a
    // step starts after the one before it reaches Hiden.
    EXPECT_EQ(Journal(),
              (Lines{"Equip_TapMenu=Showing", "Equip_TapMenu=Shown", "Equip_TapMenu=Hidding",
                     "Equip_TapMenu=Hiden", "Equip_TapItem=Showing", "fade:show", "Equip_TapItem=Shown",
                     "Equip_TapItem=Hidding", "fade:hide", "Equip_TapItem=Hiden", "Equip_TapEquip=Showing",
                     "Equip_TapEquip=Shown", "Equip_TapEquip=Hidding", "Equip_TapEquip=Hiden"}));

    // A chain can be entered at any listed step, not just its head. The 0.5 s fade keeps this step
    // in Showing when Play returns, whereas a step without settings would already be Shown.
    engine::Task<void> again = manager->Play("Equip_TapItem");
    EXPECT_EQ(manager->CurrentStep(), b);
    EXPECT_EQ(b->State(), TutorialStepState::Showing);
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
}

TEST_F(TutorialTest, PlayWhileAChainRunsIsRefusedAndLeavesItAlone) {
    auto* a = AddStep("A", "B");
    AddStep("B", "");
    // The one-second show keeps A in Showing through the three frames below, so the second Play
    // arrives while a step is busy.
    AddSetting(a, "slow", 1.0);
    engine::Task<void> play = manager->Play("A");
    Frames(3);

    engine::Task<void> second = manager->Play("B");
    // A refusal is an error in the log and not a failed task. The refused caller gets a finished,
    // successful task, so it cannot tell from the task that nothing was played.
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(Logged(LogLevel::Error, "CurrentStep is running"));
    EXPECT_EQ(manager->CurrentStep(), a);
    EXPECT_EQ(a->State(), TutorialStepState::Showing);
    EXPECT_FALSE(play.IsCompleted());
    // The first chain must still reach its end after the refusal. The journal then starts with A
    // and holds one run of B, so the refused call added no lines of its own.
    ASSERT_TRUE(RunChainToEnd(play));
    EXPECT_EQ(Journal().front(), "A=Showing");
    EXPECT_EQ(Journal().size(), 10u);  // A's four states, its setting's two sides, B's four states
}

TEST_F(TutorialTest, UnknownOrEmptyStartIdEndsAtOnceWithoutError) {
    AddStep("Equip_TapMenu", "");
    // Ids are matched exactly: a difference in case or a trailing space is enough to miss the
    // listed step. A missing start is treated like the end of a chain, so it logs no error.
    for (const char* id : {"", "Nope", "equip_tapmenu", "Equip_TapMenu "}) {
        SCOPED_TRACE(id);
        engine::Task<void> play = manager->Play(id);
        // No frame has run since Play, so the task must have finished inside the call.
        EXPECT_TRUE(play.IsCompletedSuccessfully());
        EXPECT_EQ(manager->CurrentStep(), nullptr);
    }
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
}

// Duplicate ids are allowed in the list and order decides between them: the later step cannot be
// reached by id. An empty id finds nothing, which is why it can serve as the end mark of a chain.
TEST_F(TutorialTest, GetStepTakesTheFirstListedOfEqualIds) {
    auto* first = AddStep("Same", "");
    AddStep("Same", "");
    EXPECT_EQ(manager->GetStep("Same"), first);
    EXPECT_EQ(manager->GetStep(""), nullptr);
    EXPECT_EQ(manager->GetStep("same"), nullptr);
}

TEST_F(TutorialTest, SuccessorIsReadWhenTheStepEnds) {
    // A names itself: it plays twice, then a listener points it at B while it shows the second time.
    auto* a = AddStep("A", "A");
    auto* b = AddStep("B", "");
    int shows = 0;
    // The counter rises on Showing alone, because the left side of the condition is tested first.
    // The first show makes it 1 and changes nothing; the second makes it 2 and redirects A to B
    // while A is already running, so a successor read before that point would send A round again.
    a->OnStateChange.Subscribe([&](TutorialStepState s) {
        if (s == TutorialStepState::Showing && ++shows == 2) a->NextStep("B");
    });
    engine::Task<void> play = manager->Play("A");
    ASSERT_TRUE(RunChainToEnd(play));
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(b->State(), TutorialStepState::Hiden);
    // A, A and B make three plays of four states, hence 12 lines. Index 8 is the first line of the
    // third play, so it must belong to B.
    EXPECT_EQ(Journal().size(), 12u);
    EXPECT_EQ(Journal()[8], "B=Showing");
}

// A failure anywhere in a step ends the chain, is logged, and leaves the manager free.
struct FailureCase {
    // Serves as the suffix of the generated test name and as the text printed for the parameter.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the step and
    // its setting as arguments.
    void (*arrange)(TutorialStep*, FakeSetting*);
    const char* logged;
    // The state in which the failing step is left. A failure does not roll the step back to Hiden,
    // so this differs with the phase that failed.
    TutorialStepState stateAfter;
    // Without this overload GoogleTest would print the struct as raw bytes.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

// The shared fixture is already a test class, so the parameter comes in through the interface
// class instead of TestWithParam.
class TutorialFailure : public TutorialTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TutorialFailure, ClearsCurrentStepAndLogs) {
    auto* a = AddStep("A", "B");
    auto* b = AddStep("B", "");
    FakeSetting* setting = AddSetting(a, "fx", 0.1, 0.1);
    // This has to come before Play: the show begins inside that call, so a flag, a missing toggle
    // or a listener set later could miss the phase it is meant to break.
    GetParam().arrange(a, setting);

    engine::Task<void> play = manager->Play("A");
    ASSERT_TRUE(RunChainToEnd(play, 200));
    // The exception goes to the log and not into the task, so code awaiting the chain continues as
    // after a normal end.
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(manager->CurrentStep(), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Exception, GetParam().logged));
    EXPECT_EQ(a->State(), GetParam().stateAfter);
    EXPECT_EQ(b->State(), TutorialStepState::Hiden);  // the chain went no further

    // The next tutorial is not blocked.
    engine::Task<void> next = manager->Play("B");
    EXPECT_EQ(manager->CurrentStep(), b);
    ASSERT_TRUE(RunChainToEnd(next));
    EXPECT_FALSE(Logged(LogLevel::Error, "CurrentStep is running"));
}

// Each case breaks a different phase. Showing is announced before the toggle and the show can
// fail, so both of those leave Showing; a failed hide leaves Hidding. A listener sees the state
// after it is set, so throwing on Shown leaves Shown. The last argument builds test names, which
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Failures, TutorialFailure,
    ::testing::Values(FailureCase{"SettingShowFails",
                                  [](TutorialStep*, FakeSetting* s) { s->failShow = true; }, "fx:show failed",
                                  TutorialStepState::Showing},
                      FailureCase{"SettingHideFails",
                                  [](TutorialStep*, FakeSetting* s) { s->failHide = true; }, "fx:hide failed",
                                  TutorialStepState::Hidding},
                      FailureCase{"NoToggle", [](TutorialStep* a, FakeSetting*) { a->_zunToggle = nullptr; },
                                  "TutorialStep A has no ZunToggle", TutorialStepState::Showing},
                      FailureCase{"ListenerThrows",
                                  [](TutorialStep* a, FakeSetting*) {
                                      // Filtering on Shown lets the earlier Showing event pass, so
                                      // the step gets through its show before it fails.
                                      a->OnStateChange.Subscribe([](TutorialStepState s) {
                                          if (s == TutorialStepState::Shown)
                                              throw std::runtime_error("listener broke");
                                      });
                                  },
                                  "listener broke", TutorialStepState::Shown}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, DestroyedStepEndsTheChainQuietly) {
    auto* a = AddStep("A", "B");
    AddStep("B", "");
    AddSetting(a, "slow", 0.5);
    engine::Task<void> play = manager->Play("A");
    // Two frames are far less than the 0.5 s show, so the step is destroyed while its setting is
    // still running.
    Frames(2);
    engine::Object::Destroy(a->gameObject());
    // A new chain may start once the step is gone; the old one must not disturb it.
    Frames(1);
    engine::Task<void> fresh = manager->Play("B");
    EXPECT_FALSE(Logged(LogLevel::Error, "CurrentStep is running"));
    // Sixty frames are about a second, longer than the destroyed step's 0.5 s show. If the old
    // chain woke up late and cleared or replaced the current step, it would happen in this span
    // and the checks below would see it.
    Frames(60);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    // An assertion and not an expectation, because the next lines dereference the pointer. B is
    // still current since a shown step waits for Next.
    ASSERT_NE(manager->CurrentStep(), nullptr);
    EXPECT_EQ(manager->CurrentStep()->Step(), "B");
    manager->CurrentStep()->Next();
    Frames(1);
    EXPECT_TRUE(fresh.IsCompletedSuccessfully());
    EXPECT_EQ(manager->CurrentStep(), nullptr);
    EXPECT_EQ(CountLogged(LogLevel::Exception), 0);
}

TEST_F(TutorialTest, ChainRunsOnWhenTheCallerDropsItsTask) {
    auto* a = AddStep("A", "B");
    auto* b = AddStep("B", "");
    AddSetting(a, "slow", 0.2, 0.2);
    (void)manager->Play("A");
    // Nobody holds the task, so progress has to be read from the manager. Next is sent on each
    // check and is ignored until the step is Shown. B is also Hiden before it starts, so the state
    // alone proves nothing; the journal's last line confirms that B really played.
    ASSERT_TRUE(RunUntil([&] {
        if (auto* s = manager->CurrentStep()) s->Next();
        return b->State() == TutorialStepState::Hiden && manager->CurrentStep() == nullptr;
    }));
    EXPECT_EQ(Journal().back(), "B=Hiden");
}

TEST_F(TutorialTest, DestroyedManagerEndsItsChainQuietly) {
    auto* a = AddStep("A", "B");
    AddStep("B", "");
    AddSetting(a, "slow", 0.2);
    // The manager is destroyed while A is still in its 0.2 s show. A itself survives and can
    // finish its hide, but no successor is started.
    engine::Task<void> play = manager->Play("A");
    engine::Object::Destroy(managerObj);
    Frames(1);
    // Next does nothing during the show, so it is repeated until one call lands after the step is
    // Shown.
    ASSERT_TRUE(RunUntil([&] {
        a->Next();
        return play.IsCompleted();
    }));
    EXPECT_EQ(CountLogged(LogLevel::Exception), 0);
    EXPECT_EQ(Journal().back(), "A=Hiden");  // B never starts
}

namespace {
// The smallest concrete bridge: both hooks finish at once. It has no registration code, so what
// the test observes comes from the base class.
class SceneBridge : public Tarnel::TutorialBridge {
  public:
    engine::Task<void> ExcuteWhenBeginStartScene() override { co_return; }
    engine::Task<void> ExcuteWhenFinishLoadScene() override { co_return; }
};
}  // namespace

TEST_F(TutorialTest, BridgeRegistersForItsLifetimeAndTheLatestWins) {
    auto* first = engine::GameObject::Create("Bridge1")->AddComponent<SceneBridge>();
    // Checked without running a frame, so registration must happen while the component is being
    // added.
    EXPECT_EQ(manager->CurrentBridge(), first);
    auto* second = engine::GameObject::Create("Bridge2")->AddComponent<SceneBridge>();
    EXPECT_EQ(manager->CurrentBridge(), second);
    // The first bridge was already replaced. Its removal has to compare itself with the current
    // bridge before clearing, or it would wipe out the second one's registration.
    engine::Object::Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(manager->CurrentBridge(), second);  // only its own registration is removed
    engine::Object::Destroy(second->gameObject());
    Frames(1);
    EXPECT_EQ(manager->CurrentBridge(), nullptr);
}
