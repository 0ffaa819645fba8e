// Sequences: placement of tweens, intervals and callbacks, loops, ease, ownership of nested tweens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/Headless.h"

using namespace engine;

namespace {

class SequenceTest : public testsupport::HeadlessTest {
  protected:
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    // The tween keeps a reference to v, so v must outlive it. Linear ease makes the value follow
    // elapsed time directly, which keeps the expected numbers simple.
    Tween T(float& v, float end, float d) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, d).SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
    // On the timeline a runs from 0 to 1 s and b beside it from 0 to 0.5 s; the interval then
    // moves the end to 1.5 s, where "end" sits. The two inserts use absolute times, c from 0.25 to
    // 0.75 s and "mid" at 0.75 s, and do not lengthen the sequence.
    Sequence s = Tweens::Sequence()
                     .Append(T(a, 1, 1))
                     .Join(T(b, 1, 0.5f))
                     .AppendInterval(0.5f)
                     .AppendCallback([&] { log.push_back("end"); })
                     .Insert(0.25f, T(c, 1, 0.5f))
                     .InsertCallback(0.75f, [&] { log.push_back("mid"); })
                     .OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    // At 0.5 s, c is 0.25 s into its 0.5 s, hence half-way.
    Frames(30);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_EQ(b, 1);
    EXPECT_NEAR(c, 0.5f, 1e-3f);
    EXPECT_TRUE(log.empty());
    Frames(15);
    EXPECT_EQ(log, std::vector<std::string>{"mid"});
    EXPECT_EQ(c, 1);
    // 89 frames in all, one short of 1.5 s: a has ended, but nothing new may be logged yet.
    Frames(44);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    // A callback placed at the very end still runs before the completion callback of the sequence.
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "end", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    Tween inner = T(a, 1, 1).SetDelay(0.5f);  // a nested delay shifts its place
    bool innerKilled = false;
    inner.OnKill([&] { innerKilled = true; });
    Sequence s = Tweens::Sequence().Append(inner).Pause();
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Frames(30);
    EXPECT_EQ(a, 0);  // it does not run on its own
    EXPECT_FALSE(inner.IsPlaying());
    inner.Kill();  // nor can it be killed on its own
    EXPECT_TRUE(inner.IsActive());
    s.Play();
    // One second of play, of which the nested delay takes 0.5 s, leaves a half-way.
    Frames(60);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    // Killing the sequence also kills what it holds, and the kill callback of the nested tween
    // runs.
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_TRUE(innerKilled);
    // Adding an active nested or finished tween is refused with an error.
    Sequence s2 = Tweens::Sequence().Append(inner);
    EXPECT_EQ(CountLogged(LogLevel::Error), 1);
    EXPECT_EQ(s2.Duration(), 0);
}

TEST_F(SequenceTest, LoopsAndYoyoOfTheWholeTimeline) {
    int ticks = 0, steps = 0;
    Sequence s = Tweens::Sequence()
                     .Append(T(a, 10, 1))
                     .AppendCallback([&] { ++ticks; })
                     .SetLoops(3, LoopType::Yoyo)
                     .OnStepComplete([&] { ++steps; });
    Frames(90);  // half-way back
    EXPECT_NEAR(a, 5, 1e-2f);
    Frames(90);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(ticks, 3);  // passed forward twice, backward once
    EXPECT_FALSE(s.IsActive());

    // The next sequence takes its start value from a, so a left at 10 would have nowhere to go.
    a = 0;
    ticks = 0;
    Tweens::Sequence().Append(T(a, 10, 1)).AppendCallback([&] { ++ticks; }).SetLoops(2, LoopType::Restart);
    // 1.25 s is a quarter into the second loop. Jumping back to the start does not run the
    // callback again, so it has run once.
    Frames(75);
    EXPECT_NEAR(a, 2.5f, 1e-2f);
    EXPECT_EQ(ticks, 1);
    Frames(45);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(ticks, 2);

    a = 0;
    // Each incremental loop starts where the previous one ended: 0 to 10, then 10 to 20.
    Tweens::Sequence().Append(T(a, 10, 1)).SetLoops(2, LoopType::Incremental);
    Frames(120);
    EXPECT_EQ(a, 20);
}

TEST_F(SequenceTest, EaseBendsTheTimelineAndEndlessNestedLoopsPlayOnce) {
    // The ease acts on the position in the whole timeline: half the time gives 0.5 × 0.5 = 0.25 of
    // it, and the linear inner tween follows. The endless inner tween counts as a single pass, or
    // the duration could not be 1.
    Sequence s = Tweens::Sequence().Append(T(a, 1, 1).SetLoops(-1)).SetEase(Ease::InQuad);
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    Frames(30);
    EXPECT_NEAR(a, 0.25f, 1e-3f);
    Frames(30);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillCompleteAndRewindById) {
    bool started = false, completed = false, killed = false;
    auto make = [&] {
        a = b = 0;
        return Tweens::Sequence()
            .Append(T(a, 1, 1))
            .Append(T(b, 1, 1))
            .SetId("seq")
            .OnStart([&] { started = true; })
            .OnComplete([&] { completed = true; })
            .OnKill([&] { killed = true; });
    };
    make();
    Frames(30);
    EXPECT_TRUE(started);
    // With completion asked for, b jumps to its end too, although at 0.5 s its turn had not come.
    EXPECT_EQ(Tweens::Kill("seq", true), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(completed && killed);

    completed = killed = false;
    Sequence s = make();
    // At 1.5 s the first tween is finished and the second half done; the rewind must restore both.
    Frames(90);
    EXPECT_EQ(Tweens::Rewind("seq"), 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(s.IsActive());
    EXPECT_FALSE(s.IsPlaying());
    // The rewound sequence is paused but alive, so its id still finds it. A kill without
    // completion runs only the kill callback.
    EXPECT_EQ(Tweens::Kill("seq"), 1);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
}

TEST_F(SequenceTest, DestroyedTargetKillsTheSequenceQuietly) {
    GameObject* go = GameObject::Create("owner");
    bool any = false;
    // Both callbacks set the same flag, so either of them running would fail the test.
    Sequence s =
        Tweens::Sequence().Append(T(a, 1, 1)).SetTarget(go).OnComplete([&] { any = true; }).OnKill([&] {
            any = true;
        });
    Frames(10);
    Object::DestroyImmediate(go);
    Frames(1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(any);
}

}  // namespace

TEST_F(SequenceTest, ASequenceKilledAfterACallbackFilledItFreesItsTweensOnce) {
    Sequence waiting = Tweens::Sequence().Pause();  // listed, not started
    Frames(1);
    // Inside a tween step: a tween made there joins the sequence, then the sequence is killed.
    Tweens::To([] { return 0.f; }, [](float) {}, 1.f, 0.f).OnComplete([&] {
        waiting.Append(T(a, 1, 1));
        waiting.Kill();
    });
    Frames(1);
    EXPECT_FALSE(waiting.IsActive());
    // Tweens made later reuse the three freed slots; each advances once a frame.
    float later[3] = {0, 0, 0};
    for (float& v : later) T(v, 1, 1);
    Frames(2);  // started at the first step: two frames of 1/60 s
    // A slot freed twice could be given to two of these tweens, and a value would then miss the
    // expected 2/60, about 0.033.
    for (float v : later) EXPECT_NEAR(v, 2.f / 60.f, 1e-4f);
    EXPECT_EQ(a, 0);
}
