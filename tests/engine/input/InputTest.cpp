// Pointer routing, per-frame event lists, back button and quit through an injected source.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Checks how raw pointer, back and quit input becomes engine events and state. A script queues
// input on the manual source, Frames runs the input step, and the fixture's handler collects what
// was dispatched in seen, while the Input queries show the state left behind. Nothing is visible
// before a frame has been stepped. Event lists and the back button last for one frame, whereas
// held pointers and a quit request persist until something ends them.
class InputTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        src = &Input::UseManualSource();
        Input::OnPointer().Subscribe([this](const PointerEvent& e) { seen.push_back(e); });
    }
    ManualInputSource* src = nullptr;
    std::vector<PointerEvent> seen;
};

TEST_F(InputTest, EventsWaitForTheInputStepAndKeepTheirOrder) {
    src->PointerDown(0, {10, 20});
    src->PointerDown(1, {100, 200});
    src->PointerMove(0, {15, 20});
    EXPECT_TRUE(seen.empty());
    Frames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].pointerId, 0);
    EXPECT_EQ(seen[0].phase, PointerPhase::Down);
    EXPECT_EQ(seen[1].pointerId, 1);
    EXPECT_EQ(seen[2].phase, PointerPhase::Move);
    // The delta is per pointer: 15 - 10 = 5 from pointer 0's own last position, although pointer 1
    // went down in between.
    EXPECT_EQ(seen[2].delta, Vector2(5, 0));
    EXPECT_TRUE(seen[2].pressed);
    // Events carry the time of the frame that dispatched them, which is still the current time
    // because no further frame has run.
    EXPECT_DOUBLE_EQ(seen[0].time, Time::unscaledTimeAsDouble());
    EXPECT_EQ(Input::PointerEvents().size(), 3u);
    EXPECT_EQ(Input::PressedPointers(), (std::vector<int>{0, 1}));
    // Follows the latest event of any pointer, here pointer 0's move and not the later press of
    // pointer 1.
    EXPECT_EQ(Input::LastPointerPosition(), Vector2(15, 20));

    Frames(1);
    EXPECT_TRUE(Input::PointerEvents().empty()) << "the frame list holds one frame only";
    EXPECT_TRUE(Input::IsPointerDown(1));
}

TEST_F(InputTest, FingersAreForgottenWhenTheyLiftButTheMouseStays) {
    src->PointerDown(0, {1, 1});
    src->PointerUp(0, {2, 2});
    src->PointerDown(2, {5, 5});
    src->PointerUp(2, {6, 6});
    Frames(1);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FALSE(seen[1].pressed);
    // A lift at a new place carries the movement itself; the count of four shows that no extra
    // Move is sent.
    EXPECT_EQ(seen[1].delta, Vector2(1, 1));
    EXPECT_EQ(Input::PointerPosition(0), Vector2(2, 2));
    // The mouse exists without a button held, so its position is kept, while a lifted finger has
    // no position and the query returns an empty optional.
    EXPECT_FALSE(Input::PointerPosition(2).has_value());
    EXPECT_TRUE(Input::PressedPointers().empty());
}

// Recognisers can rely on each pointer's events forming a sensible sequence, because input that
// does not fit the pointer's current state is dropped before dispatch.
TEST_F(InputTest, InconsistentSequencesAreDropped) {
    struct Case {
        const char* name;
        std::function<void(ManualInputSource&)> script;
        std::vector<PointerPhase> expected;
    };
    std::vector<Case> cases = {
        {"up without down",
         [](auto& s) {
             s.PointerUp(1, {0, 0});
         },
         {}},
        {"second down of one finger",
         [](auto& s) {
             s.PointerDown(1, {0, 0});
             s.PointerDown(1, {3, 3});
         },
         {PointerPhase::Down}},
        {"up of another mouse button",
         [](auto& s) {
             s.PointerDown(0, {0, 0}, PointerButton::Left);
             s.PointerUp(0, {0, 0}, PointerButton::Right);
             // The right-button lift left the press untouched, so the matching left-button lift is
             // still accepted.
             s.PointerUp(0, {0, 0}, PointerButton::Left);
         },
         {PointerPhase::Down, PointerPhase::Up}},
        {"move to the same place",
         [](auto& s) {
             s.PointerDown(3, {4, 4});
             s.PointerMove(3, {4, 4});
         },
         {PointerPhase::Down}},
        {"cancel of a free pointer", [](auto& s) { s.PointerCancel(4); }, {}},
        {"cancel of a held finger",
         [](auto& s) {
             s.PointerDown(5, {1, 2});
             s.PointerCancel(5);
         },
         {PointerPhase::Down, PointerPhase::Cancel}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        seen.clear();
        src = &Input::UseManualSource();
        // Subscribed anew after the reset. If the earlier subscription were still alive, each
        // phase would be recorded twice and the comparison would fail.
        Input::OnPointer().Subscribe([this](const PointerEvent& e) { seen.push_back(e); });
        c.script(*src);
        Frames(1);
        std::vector<PointerPhase> phases;
        for (auto& e : seen) phases.push_back(e.phase);
        EXPECT_EQ(phases, c.expected);
    }
}

TEST_F(InputTest, MouseHoverMovesAreNotPressed) {
    src->PointerMove(0, {50, 60});
    Frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].pressed);
    EXPECT_FALSE(Input::IsPointerDown(0));
    EXPECT_EQ(Input::PointerPosition(0), Vector2(50, 60));
}

TEST_F(InputTest, BackButtonHoldsForOneFrameAndRaisesOnce) {
    int backs = 0;
    Input::OnBack().Subscribe([&] { ++backs; });
    src->Back();
    Frames(1);
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_EQ(backs, 1);
    Frames(1);
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(backs, 1);
}

// Two frames are stepped to show that the request outlives the frame it arrived in, unlike the
// back button.
TEST_F(InputTest, QuitRequestStaysUntilCleared) {
    src->Quit();
    EXPECT_FALSE(Input::QuitRequested());
    Frames(2);
    EXPECT_TRUE(Input::QuitRequested());
    Input::ClearQuitRequest();
    EXPECT_FALSE(Input::QuitRequested());
}

// The handler throws on Down only. Both events must still reach the fixture's handler, so one
// failing subscriber stops neither the others nor the rest of the queue.
TEST_F(InputTest, AThrowingHandlerIsLoggedAndLaterEventsStillArrive) {
    Input::OnPointer().Subscribe([](const PointerEvent& e) {
        if (e.phase == PointerPhase::Down) throw std::runtime_error("boom");
    });
    src->PointerDown(1, {0, 0});
    src->PointerUp(1, {0, 0});
    Frames(1);
    EXPECT_EQ(seen.size(), 2u);
    // Either log level is accepted; what matters is that the exception leaves a trace.
    EXPECT_GE(CountLogged(LogLevel::Exception) + CountLogged(LogLevel::Error), 1);
}

TEST_F(InputTest, NoSourceDispatchesNothing) {
    Input::SetSource(nullptr);
    Frames(3);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(Input::BackPressed());
    // With no pointer seen yet, the last position defaults to the screen centre, for example (200,
    // 400) on a 400 by 800 screen.
    EXPECT_EQ(Input::LastPointerPosition(),
              Vector2(Platform::ScreenWidth() * 0.5f, Platform::ScreenHeight() * 0.5f));
}

}  // namespace
