// Typewriter text (timing, callbacks, instant finish, the kept message), jumps and loop effects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/UI/UIFixture.h"
#include "kit/Util/Utils/UI/TweenEffect/MoveLoopEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/RectTransformDoJump.h"
#include "kit/Util/Utils/UI/TweenEffect/TransformDoJump.h"
#include "kit/Util/Utils/UI/TweenEffect/TweenDoText.h"
#include "kit/Util/Utils/UI/TweenEffect/UIMoveLoopEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/UIRotateLoopEffect.h"

using engine::Vector2;
using engine::Vector3;
using Tarnel::TweenDoText;

namespace {
// One frame at 60 per second. Timing checks allow two of them, since an end can be noticed only on
// a frame.
constexpr float kFrame = 1.f / 60.f;
}

class TweenDoTextTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        auto* go = Element("Message", {600, 120});
        label = go->AddComponent<engine::Text>();
        typer = go->AddComponent<TweenDoText>();
        typer->_txt = label;
    }
    // A callback that counts its calls and notes the time of the last one.
    std::function<void()> Counter(int& calls, float* at = nullptr) {
        // The counter is captured by reference and the time slot as a pointer, so both variables
        // must outlive the typing they are passed to.
        return [&calls, at] {
            ++calls;
            if (at) *at = engine::Time::time();
        };
    }
    engine::Text* label = nullptr;
    TweenDoText* typer = nullptr;
};

// Each character takes 0.04 s, but a message never takes less than 1.3 s. Ten characters would
// need 0.4 s and are stretched to 1.3 s; a hundred need 4 s and are above the minimum.
TEST_F(TweenDoTextTest, TypingTakesTheLongerOfTheSpeedAndTheMinimum) {
    struct Case {
        int length;
        float seconds;
    };
    for (Case c : {Case{10, 1.3f}, Case{100, 4.f}}) {
        const std::string message(static_cast<size_t>(c.length), 'a');
        int calls = 0;
        float at = -1;
        const float start = engine::Time::time();
        typer->Play(message, 0, 0, Counter(calls, &at));
        // Play empties the label at once, before a frame has run, so the previous text does not
        // linger.
        EXPECT_EQ(label->text(), "");
        EXPECT_TRUE(typer->IsTweenerRunning());
        // Half the expected time should show some of the text but not all of it, which rules out
        // the message appearing in one go at either end.
        Seconds(c.seconds / 2);
        const size_t halfway = label->text().size();
        EXPECT_GT(halfway, 0u) << c.length;
        EXPECT_LT(halfway, message.size()) << c.length;
        ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
        EXPECT_NEAR(at - start, c.seconds, 2 * kFrame) << c.length;
        EXPECT_EQ(label->text(), message);
        EXPECT_FALSE(typer->IsTweenerRunning());
        // An extra second would reveal a second callback. It also makes sure the typing is over
        // before the counters go out of scope.
        Seconds(1);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(TweenDoTextTest, ANewPlayDropsTheOldCallback) {
    int first = 0, second = 0;
    typer->Play("Welcome to the shelter", 0, 0, Counter(first));
    // The message has 22 characters and so takes the 1.3 s minimum; half a second in, it is still
    // being typed.
    Seconds(0.5f);
    typer->Play("Tap the button", 0, 0, Counter(second));
    EXPECT_EQ(label->text(), "");
    // Long enough for both messages to have ended, so the first callback would have been seen if
    // it had survived the second Play.
    Seconds(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(label->text(), "Tap the button");
}

TEST_F(TweenDoTextTest, StopShowsTheWholeMessageAndCallsBackOnce) {
    int calls = 0;
    typer->Play("Welcome to the shelter, survivor.", 0, 0, Counter(calls));
    Seconds(0.4f);
    // Guards the test itself: if the typing were already complete, Stop would have nothing to
    // finish. The 33 characters need 1.32 s.
    ASSERT_NE(label->text(), "Welcome to the shelter, survivor.");
    // Stop completes the typing and does not abandon it: the whole text is written and the
    // callback runs inside the call. The callback is then used up, so neither the typing's end nor
    // a later Stop can run it again.
    typer->Stop();
    EXPECT_EQ(label->text(), "Welcome to the shelter, survivor.");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(typer->IsTweenerRunning());
    Seconds(3);  // the typing's own end never follows
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->text(), "Welcome to the shelter, survivor.");

    // After the end: the text is set again, nobody is called.
    label->SetText("changed");
    typer->Stop();
    EXPECT_EQ(label->text(), "Welcome to the shelter, survivor.");
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenDoTextTest, NoMessageKeepsTheRunningTypingAndTheKeptText) {
    int calls = 0;
    typer->Play("Keep this line", 0, 0, Counter(calls));
    Seconds(0.3f);
    // A call without a message is ignored as a whole. Its callback is not taken over either, so
    // the later Stop still finishes the first message and calls the first callback.
    typer->Play(std::nullopt, 0, 0, [] { ADD_FAILURE() << "a callback given without a message ran"; });
    EXPECT_TRUE(typer->IsTweenerRunning());
    EXPECT_EQ(typer->Message(), "Keep this line");
    typer->Stop();
    EXPECT_EQ(label->text(), "Keep this line");
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenDoTextTest, DisablingCancelsTheTypingButNotTheKeptTextOrCallback) {
    int calls = 0;
    typer->Play("A step hidden mid-typing", 0, 0, Counter(calls));
    Seconds(0.5f);
    const std::string partial = label->text();
    ASSERT_FALSE(partial.empty());
    // Disabling ends the animation without completing it: the label keeps its partial text and
    // nobody is told. The message and callback are kept, so a Stop after enabling again can still
    // deliver both.
    typer->SetEnabled(false);
    EXPECT_FALSE(typer->IsTweenerRunning());
    // Three seconds exceed the 1.3 s this message needs, so typing that was still alive would have
    // finished and called back.
    Seconds(3);
    EXPECT_EQ(label->text(), partial);  // stopped where it was
    EXPECT_EQ(calls, 0);
    typer->SetEnabled(true);
    typer->Stop();
    EXPECT_EQ(label->text(), "A step hidden mid-typing");
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenDoTextTest, DelayLoopsAndMarkup) {
    int calls = 0;
    float at = -1;
    const float start = engine::Time::time();
    // The arguments after the message are a 0.5 s delay and two loops. The delay is waited once,
    // before the first loop, and the callback comes after the last one.
    typer->Play("<color=#ffcc00>Gold</color> buys upgrades", 0.5f, 2, Counter(calls, &at));
    Seconds(0.4f);
    EXPECT_EQ(label->text(), "");  // still in the delay
    // This makes 1.4 s since Play, or 0.9 s into a first loop of 1.64 s, so the text is partly
    // written.
    Seconds(1.0f);
    // Tags are written whole (and closed), never typed out letter by letter.
    const std::string midway = label->text();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the complete tag.
    EXPECT_EQ(midway.rfind("<color=#ffcc00>", 0), 0u) << midway;
    EXPECT_EQ(midway.find("<colo", 1), std::string::npos) << midway;
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    // 41 text units (tags counted) at 0.04 s each: longer than the minimum.
    EXPECT_NEAR(at - start, 0.5f + 2 * 41 * 0.04f, 2 * kFrame);
    EXPECT_EQ(label->text(), "<color=#ffcc00>Gold</color> buys upgrades");
}

class JumpTest : public UITest {};

TEST_F(JumpTest, RectJumpEndsAfterDelayAndDuration) {
    for (bool inactive : {true, false}) {
        auto* go = Element("Coin", {40, 40});
        auto* jump = go->AddComponent<Tarnel::RectTransformDoJump>();
        jump->_rTrans = Rect(go);
        // Starting inactive shows that PlayAsync activates the object itself, and does so before
        // the delay has passed.
        go->SetActive(false);
        const float start = engine::Time::time();
        // The 1 s duration and 0.5 s delay add up to the 1.5 s checked below. The start position
        // is applied at once, so the object waits out the delay there.
        engine::Task<void> done = jump->PlayAsync(Vector2{10, 20}, Vector2{300, 40}, 1.f, 0.5f, 80, 1,
                                                  engine::Ease::OutQuad, inactive);
        EXPECT_TRUE(go->activeSelf());
        EXPECT_EQ(Rect(go)->position(), (Vector3{10, 20, 0}));
        ASSERT_TRUE(RunUntil([&] { return done.IsCompleted(); }));
        EXPECT_NEAR(engine::Time::time() - start, 1.5f, 2 * kFrame);
        EXPECT_TRUE(done.IsCompletedSuccessfully());
        EXPECT_NEAR(Rect(go)->position().x, 300, 1e-3);
        EXPECT_NEAR(Rect(go)->position().y, 40, 1e-3);
        // The last argument decides whether the object is deactivated once it has landed.
        EXPECT_EQ(go->activeSelf(), !inactive);
        // The part below checks that the object stays active, which needs the pass in which the
        // jump left it so.
        if (inactive) continue;
        // Without a start or a target nothing jumps.
        const Vector3 at = Rect(go)->position();
        // Missing transforms are logged as an error, but the task still succeeds. The call asks
        // for deactivation at the end, yet the object stays active, because nothing after the
        // check takes effect.
        engine::Task<void> none =
            jump->PlayAsync(nullptr, Rect(go), nullptr, nullptr, 1.f, 0, 80, 1, engine::Ease::OutQuad, true);
        EXPECT_TRUE(none.IsCompletedSuccessfully());
        EXPECT_TRUE(
            Logged(engine::LogLevel::Error, "RectTransformDoJump.PlayAsync: no start or target transform"));
        Seconds(1);
        EXPECT_EQ(Rect(go)->position(), at);
        EXPECT_TRUE(go->activeSelf());
    }
}

TEST_F(JumpTest, TransformJumpCompletesOrIsInterruptedQuietly) {
    auto* go = Element("Icon", {40, 40});
    auto* jump = go->AddComponent<Tarnel::TransformDoJump>();
    jump->Duration = 1;
    jump->Offset = {0, 10, 0};
    jump->_jumpPower = 50;
    int events = 0;
    jump->OnComplete.Subscribe([&] { ++events; });

    // Nothing has been assigned to jump between, so this returns without starting a jump or
    // failing.
    jump->Play();  // no transforms: nothing
    EXPECT_FALSE(jump->IsJumping());

    jump->Play(Vector3{0, 0, 0}, Vector3{200, 100, 0});
    Seconds(0.5f);
    // Half of the 1 s jump should be near x = 100; the bounds leave room for easing.
    const Vector3 midway = go->transform()->position();
    EXPECT_GT(midway.x, 50.f);
    EXPECT_LT(midway.x, 150.f);
    // Deactivating the object ends the jump where it is. It does not snap to the target, and
    // OnComplete is not raised.
    go->SetActive(false);  // interrupted
    Seconds(1);
    EXPECT_EQ(go->transform()->position(), midway);
    EXPECT_EQ(events, 0);

    // The interrupted jump leaves nothing that blocks a new one, and Play activates the object
    // again.
    jump->Play(Vector3{0, 0, 0}, Vector3{200, 100, 0});
    EXPECT_TRUE(go->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return events > 0; }));
    EXPECT_NEAR(go->transform()->position().x, 200, 1e-3);
    // The offset is added to the target: 100 + 10 gives 110.
    EXPECT_NEAR(go->transform()->position().y, 110, 1e-3);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(events, 1);
}

TEST_F(JumpTest, LoopEffectsSwingWhileEnabledAndStopWhereTheyAre) {
    auto* go = Element("Arrow", {40, 40});
    // The effects start when enabled, so the object stays inactive until their fields are filled
    // in; otherwise they would start with unset values.
    go->SetActive(false);
    auto* move = go->AddComponent<Tarnel::UIMoveLoopEffect>();
    move->_rTrans = Rect(go);
    move->_fromPos = {0, 0};
    move->_endPos = {0, 20};
    move->_time = 0.5f;
    auto* spin = go->AddComponent<Tarnel::UIRotateLoopEffect>();
    spin->_rTrans = Rect(go);
    spin->_rotationEulers = {0, 0, -360};
    // An end angle of -360 is the same orientation as the start, so a mode that took the shortest
    // way would not turn at all.
    spin->_mode = engine::RotateMode::FastBeyond360;
    spin->_timePerCycle = 1;
    go->SetActive(true);

    Seconds(0.5f);
    EXPECT_NEAR(Rect(go)->anchoredPosition().y, 20, 0.5);
    Seconds(0.5f);
    EXPECT_NEAR(Rect(go)->anchoredPosition().y, 0, 0.5);  // back (yoyo)
    // After 1.25 s in total the move is halfway through its third 0.5 s leg, at 10 of 20. The spin
    // has turned -450 degrees, which reads as 270; adding 720 first keeps the remainder positive.
    Seconds(0.25f);
    EXPECT_NEAR(Rect(go)->anchoredPosition().y, 10, 0.5);
    // A quarter turn into the third cycle.
    EXPECT_NEAR(std::fmod(Rect(go)->eulerAngles().z + 720.f, 360.f), 270, 2);
    // Deactivating freezes the object in mid-swing. Activating it again does not resume from there
    // but puts it back at its start position.
    go->SetActive(false);
    const Vector2 at = Rect(go)->anchoredPosition();
    Seconds(1);
    EXPECT_EQ(Rect(go)->anchoredPosition(), at);
    go->SetActive(true);  // starts over from the start state
    EXPECT_EQ(Rect(go)->anchoredPosition(), (Vector2{0, 0}));
}
