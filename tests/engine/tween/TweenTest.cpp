// Tween timing, loops, eases, control by id and target, target death, time scale, transform kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/Headless.h"

using namespace engine;

namespace {

constexpr float kTol = 1e-4f;

// The value and the event list are shared by the helpers and the lambdas they make. Tests that
// loop over cases must clear whichever of them they use, since both carry over between cases.
class TweenTest : public testsupport::HeadlessTest {
  protected:
    float value = 0;
    std::vector<std::string> events;
    // The tween reads and writes the fixture's own value, starting from whatever it holds when the
    // tween starts, not when it is made.
    Tween FloatTween(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Each callback appends its name, so comparing the list checks the order of the callbacks as
    // well as how often they ran.
    Tween Record(Tween t) {
        return t.OnStart([this] { events.push_back("start"); })
            .OnStepComplete([this] { events.push_back("step"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }
    Transform* NewTransform(const char* name = "t") { return GameObject::Create(name)->transform(); }
};

TEST_F(TweenTest, DelayThenDurationThenCallbacksInOrder) {
    Tween t = Record(FloatTween(1, 1).SetDelay(0.5f));
    // 29 frames are 0.483 s, still inside the delay, so neither the value nor the start callback
    // may show anything yet.
    Frames(29);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(t.IsPlaying());
    Frames(16);  // 0.75 s: a quarter of the way
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    // 89 frames in all, one short of the 1.5 s that delay and duration add up to.
    Frames(44);
    EXPECT_LT(value, 1);
    EXPECT_TRUE(t.IsActive());
    Frames(1);  // 1.5 s
    EXPECT_EQ(value, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    // A dead handle is inert.
    t.Kill(true);
    // Chained calls on a dead handle must still be possible, and must not bring the tween back.
    t.SetEase(Ease::InQuad).Play();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Duration(), 0);
}

// Every step of a running tween moves the value on and reports its update, and one rewound before it
// first played still starts when it plays; with and without an update callback, on a value or on a
// transform's axis (the other axes stay).
TEST_F(TweenTest, EveryRunningStepUpdatesAndARewoundTweenStillStarts) {
    // Two choices in three places make eight runs. Each plays its tween to the end, so only the
    // event list and the value need clearing between them.
    for (const bool onTransform : {false, true})
        for (const bool rewoundFirst : {false, true})
            for (const bool watched : {false, true}) {
                SCOPED_TRACE(std::string(onTransform ? "a transform's y" : "a value") +
                             (rewoundFirst ? ", rewound before playing" : ", played as made") +
                             (watched ? ", with updates" : ""));
                events.clear();
                value = 0;
                Transform* moved = onTransform ? NewTransform() : nullptr;
                // The non-zero x and z would reveal a y tween that writes the whole position.
                if (moved) moved->SetLocalPosition({3, 0, 5});
                auto now = [&] { return moved ? moved->localPosition().y : value; };
                int updates = 0;
                Tween t =
                    Record(onTransform ? LocalMoveYTo(moved, 1, 1).SetEase(Ease::Linear) : FloatTween(1, 1));
                if (watched) t.OnUpdate([&] { ++updates; });
                if (rewoundFirst) {
                    t.Pause();
                    Frames(1);   // listed, not played
                    t.Rewind();  // a seek: it starts up the tween and reports an update of its own
                    t.Play();
                    updates = 0;
                }
                // Stops at 59 because the 60th step completes and kills the tween, which is
                // checked separately below.
                for (int frame = 1; frame <= 59; ++frame) {
                    Frames(1);
                    ASSERT_EQ(updates, watched ? frame : 0);
                    ASSERT_NEAR(now(), frame / 60.f, 1e-4f);
                    if (moved) {
                        ASSERT_EQ(moved->localPosition().x, 3);
                    }
                }
                // The rewind started the tween up internally, yet the start callback must have run
                // exactly once, when it played.
                EXPECT_EQ(events, std::vector<std::string>{"start"});
                Frames(1);
                EXPECT_EQ(now(), 1);
                EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "complete", "kill"}));
                if (moved) {
                    EXPECT_EQ(moved->localPosition().z, 5);
                }
            }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndZeroDurationEndsAtFirstStep) {
    // No ease is set. Half-way, out-quad gives 1 - 0.5 × 0.5 = 0.75, where linear would give 0.5.
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.f, 1.f);
    Frames(30);
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    float other = 0;
    Tween z = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 3.f, 0.f);
    EXPECT_EQ(other, 0);  // nothing before the tween step
    Frames(1);
    EXPECT_EQ(other, 3);
    EXPECT_FALSE(z.IsActive());
}

TEST_F(TweenTest, StartsAtTheTweenStepOfTheFrameItWasMadeIn) {
    // Makes its tween once, in Update, and records what the first LateUpdate sees. That pins the
    // tween step between the two: 60 units in 1 s means x is already 1 in the same frame.
    struct Maker : Behaviour {
        Transform* target = nullptr;
        float seenInLateUpdate = -1;
        bool made = false;
        void Update() override {
            if (made) return;
            made = true;
            MoveXTo(target, 60, 1).SetEase(Ease::Linear);
        }
        void LateUpdate() override {
            // The initial -1 marks that nothing is recorded yet, so later frames do not overwrite
            // the first reading.
            if (seenInLateUpdate < 0) seenInLateUpdate = target->position().x;
        }
    };
    Transform* tr = NewTransform();
    auto* m = GameObject::Create("maker")->AddComponent<Maker>();
    m->target = tr;
    Frames(1);
    EXPECT_NEAR(m->seenInLateUpdate, 1.f, 1e-3f);
    // A tween made inside the tween step (in a callback) starts in the next frame.
    float second = 0;
    // The zero-length tween completes in the next step, and its callback makes the second one
    // there. That second tween must sit out the running step and move by 1/60 in the following
    // one.
    FloatTween(1, 0).OnComplete([&] {
        Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_EQ(second, 0);
    Frames(1);
    EXPECT_NEAR(second, 1.f / 60, 1e-4f);
}

TEST_F(TweenTest, TweensOnOnePropertyRunInCreationOrder) {
    Transform* tr = NewTransform();
    MoveXTo(tr, 10, 1).SetEase(Ease::Linear);
    MoveXTo(tr, -10, 1).SetEase(Ease::Linear);
    MoveYTo(tr, 4, 1).SetEase(Ease::Linear);  // another axis runs beside them
    Frames(30);
    // The second starts from what the first wrote in that same step.
    const float firstStep = 10.f / 60;
    EXPECT_NEAR(tr->position().x, firstStep + (-10 - firstStep) * 0.5f, 1e-3f);
    EXPECT_NEAR(tr->position().y, 2, 1e-3f);
}

TEST_F(TweenTest, Loops) {
    // After 75 frames, 1.25 s, the second loop is a quarter done: restart gives 2.5, yoyo 10 - 2.5
    // = 7.5 and incremental 10 + 2.5 = 12.5. At the end a yoyo of two loops is back at 0 and one
    // of three is at 10.
    struct Case {
        LoopType type;
        int loops;
        float at75, atEnd;
        int steps;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 2.5f, 10, 3}, {LoopType::Yoyo, 3, 7.5f, 10, 3},
        {LoopType::Yoyo, 2, 7.5f, 0, 2},     {LoopType::Incremental, 3, 12.5f, 30, 3},
        {LoopType::Restart, 0, 10, 10, 1},  // 0 plays once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        // Each case starts on a reset engine; the value belongs to the fixture and is reset by
        // hand.
        engine::Engine::ResetForTests();
        value = 0;
        int steps = 0;
        Tween t = FloatTween(10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Frames(75);
        // A tween that plays once is over after 60 frames, so only the cases with several loops
        // have a mid-way value to check.
        if (c.loops > 1) {
            EXPECT_NEAR(value, c.at75, 1e-3f);
        }
        Frames(60 * std::max(c.loops, 1) - 75);
        EXPECT_NEAR(value, c.atEnd, kTol);
        EXPECT_EQ(steps, c.steps);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCannotComplete) {
    bool completed = false, killed = false;
    Tween t = FloatTween(1, 0.5f).SetLoops(-1, LoopType::Yoyo).SetId("pulse");
    t.OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    // 600 frames are 10 s, which is 20 loops of 0.5 s.
    Frames(600);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
    float before = value;
    // The result counts the tweens that matched the id, not those that changed: an endless tween
    // has no end to jump to and stays as it was.
    EXPECT_EQ(Tweens::Complete("pulse"), 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(value, before);
    // Asking for completion does not stop the kill: the tween dies with its kill callback but
    // without its completion callback.
    EXPECT_EQ(Tweens::Kill("pulse", true), 1);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EaseTable) {
    struct Case {
        Ease ease;
        float t, expected;
        // For the back eases this is the amount of overshoot; for the flash eases it is the number
        // of flashes.
        float overshoot = kDefaultOvershoot;
    };
    // The numbers come from the curve formulas. InOutQuart at 0.75 is 1 - 8 × 0.25^4 = 0.96875,
    // InExpo at 0.5 is 2^-5 = 0.03125, and OutBounce at 0.2 is still on its first parabola, 7.5625
    // × 0.2^2. The unset ease must give the same as out-quad.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::Unset, 0.5f, 0.75f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.25f * Mathf::PI)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 1.f, 1.f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, 0.125f * 2.70158f - 0.25f * 1.70158f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBack, 0.5f, 0.875f, 0.f},  // no overshoot: out-cubic
        {Ease::OutBack, 1.f, 1.f},
        {Ease::OutBounce, 1.f, 1.f},
        {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
        {Ease::InOutFlash, 0.f, 0.f, 2.f},
        {Ease::InOutFlash, 1.f, 0.f, 2.f},  // an even number of flashes ends where it began
        {Ease::InOutFlash, 1.f, 1.f, 3.f},
        {Ease::Flash, 0.5f, 1.f, 2.f},
        {Ease::InOutFlash, 0.5f, 0.f, 0.f},  // a count of 0 counts as 1 (no division by zero)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.ease) + " at " + std::to_string(c.t));
        // For a flash count of 0 only finiteness is asserted; the expected value in that row is
        // not compared.
        if (c.ease == Ease::InOutFlash && c.overshoot == 0.f) {
            EXPECT_TRUE(std::isfinite(EaseEvaluate(c.ease, c.t, 1, c.overshoot)));
            continue;
        }
        EXPECT_NEAR(EaseEvaluate(c.ease, c.t, 1, c.overshoot), c.expected, 1e-4f);
    }
    // Every curve but the flashes starts at 0 and ends at 1, whatever the duration.
    for (int e = 1; e <= 31; ++e) {
        SCOPED_TRACE(EnumName(static_cast<Ease>(e)));
        EXPECT_NEAR(EaseEvaluate(static_cast<Ease>(e), 0, 2.5f), 0, 1e-4f);
        EXPECT_NEAR(EaseEvaluate(static_cast<Ease>(e), 2.5f, 2.5f), 1, 1e-4f);
    }
    EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);
    EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
}

TEST_F(TweenTest, OutBackTweenOvershootsItsEnd) {
    float peak = 0;
    // The setter also keeps the highest value seen, since the overshoot is gone again by the end.
    // With the default overshoot the curve peaks at about 1.1.
    Tweens::To([this] { return value; }, [&](float v) { value = v, peak = std::max(peak, v); }, 1.f, 1.f)
        .SetEase(Ease::OutBack);
    Frames(60);
    EXPECT_GT(peak, 1.09f);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, KillAndCompleteByIdAndTarget) {
    struct Case {
        const char* name;
        std::function<int(Transform*)> act;
        float x;  // 0.5: left mid-way; 10: jumped to the end
        bool complete, kill, active;
    };
    // Completing a tween also ends it, so the complete cases expect the kill callback and a dead
    // handle too. Pausing leaves it active, and a paused tween still counts as tweening its
    // target.
    const Case cases[] = {
        {"kill id", [](Transform*) { return Tweens::Kill("mv"); }, 0.5f, false, true, false},
        {"kill id complete", [](Transform*) { return Tweens::Kill("mv", true); }, 10, true, true, false},
        {"kill target", [](Transform* t) { return Tweens::Kill(t); }, 0.5f, false, true, false},
        {"KillTweens complete", [](Transform* t) { return KillTweens(t, true); }, 10, true, true, false},
        {"complete id", [](Transform*) { return Tweens::Complete("mv"); }, 10, true, true, false},
        {"complete target", [](Transform* t) { return Tweens::Complete(t); }, 10, true, true, false},
        {"pause id", [](Transform*) { return Tweens::Pause("mv"); }, 0.5f, false, false, true},
        {"kill other id", [](Transform*) { return Tweens::Kill("other"); }, 0.5f, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::ResetForTests();
        events.clear();
        Transform* tr = NewTransform();
        Tween t = Record(MoveXTo(tr, 10, 1).SetEase(Ease::Linear).SetId("mv"));
        // Three of 60 frames bring x to 10 × 3/60 = 0.5, the value that remains wherever an action
        // does not jump to the end.
        Frames(3);
        ASSERT_TRUE(Tweens::IsTweening("mv"));
        ASSERT_TRUE(Tweens::IsTweening(tr));
        // Each action returns how many tweens it matched. The name is a C string, so it is
        // compared through std::string, as == on two pointers would compare addresses.
        EXPECT_EQ(c.act(tr), c.name == std::string("kill other id") ? 0 : 1);
        EXPECT_NEAR(tr->position().x, c.x, 1e-3f);
        auto has = [&](const char* e) { return std::find(events.begin(), events.end(), e) != events.end(); };
        EXPECT_EQ(has("complete"), c.complete);
        EXPECT_EQ(has("kill"), c.kill);
        EXPECT_EQ(t.IsActive(), c.active);
        EXPECT_EQ(Tweens::IsTweening(tr), c.active);
    }
}

TEST_F(TweenTest, ATargetIsFoundByItsLiveTweensOnlyAsTweensComeAndGo) {
    // Many short tweens on objects of their own end while one object keeps a long tween and another
    // is left idle and tweened again; then the same objects are tweened a second time.
    Transform* kept = NewTransform("kept");
    Transform* again = NewTransform("again");
    MoveXTo(kept, 1, 1);
    // 0.01 s is less than one frame of about 0.0167 s, so this tween and the 1500 below end at
    // their first step.
    MoveXTo(again, 1, 0.01f);
    std::vector<Transform*> others;
    for (int i = 0; i < 1500; ++i) {
        others.push_back(NewTransform());
        MoveXTo(others.back(), 1, 0.01f);
    }
    Frames(3);
    EXPECT_TRUE(Tweens::IsTweening(kept));
    EXPECT_FALSE(Tweens::IsTweening(again));
    // The finished tween must no longer be found under its target; a stale entry would make this
    // count 1.
    EXPECT_EQ(Tweens::Kill(again), 0);
    EXPECT_FALSE(Tweens::IsTweening(others[700]));
    MoveXTo(again, 2, 1);
    Frames(1);
    EXPECT_TRUE(Tweens::IsTweening(again));
    EXPECT_EQ(Tweens::Kill(again), 1);
    EXPECT_EQ(Tweens::Kill(kept), 1);
    EXPECT_FALSE(Tweens::IsTweening(kept));
    // The targets are used a second time after their first tweens ended. Each lasts 0.1 s, or 6
    // frames: still running after one frame, and finished after the ten further ones, except the
    // one killed in between.
    for (Transform* t : others) MoveXTo(t, 3, 0.1f);
    Frames(1);
    EXPECT_TRUE(Tweens::IsTweening(others[700]));
    EXPECT_EQ(Tweens::Kill(others[701]), 1);
    Frames(10);
    EXPECT_FALSE(Tweens::IsTweening(others[700]));
    EXPECT_NEAR(others[700]->position().x, 3, kTol);
}

TEST_F(TweenTest, DestroyedTargetKillsWithoutCallbacks) {
    GameObject* go = GameObject::Create("doomed");
    Tween move = Record(MoveXTo(go->transform(), 10, 1));
    int setterCalls = 0;
    // This tween writes through a lambda and knows no transform; the last argument alone ties its
    // life to the object.
    Tween setter = Record(Tweens::To([] { return 0.f; }, [&](float) { ++setterCalls; }, 1.f, 1.f, go));
    Frames(2);
    EXPECT_EQ(setterCalls, 2);
    Object::Destroy(go);
    Frames(1);  // the destroy takes effect after this frame's tween step
    EXPECT_EQ(setterCalls, 3);
    Frames(1);
    EXPECT_EQ(setterCalls, 3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(setter.IsActive());
    // Both tweens started, and neither reported completion or a kill when the object went.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "start"}));
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, IndependentUpdateRunsAtTimeScaleZero) {
    Time::SetTimeScale(0);
    float scaled = 0;
    Tween s = Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f);
    // This one runs on unscaled time and finishes in 60 frames. The other gets no time at scale 0,
    // so it stands still but still counts as playing.
    Tween u = FloatTween(1, 1).SetUpdate(true);
    Frames(60);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(u.IsActive());
    EXPECT_EQ(scaled, 0);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
}

TEST_F(TweenTest, RewindPauseAndPlay) {
    Transform* tr = NewTransform();
    tr->SetPosition({2, 0, 0});
    Tween t = MoveXTo(tr, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetId("r");
    Frames(60);
    // After the 0.5 s delay the tween has run for 0.5 s: 2 + 8 × 0.5 = 6.
    EXPECT_NEAR(tr->position().x, 6, 1e-3f);
    EXPECT_EQ(Tweens::Rewind("r"), 1);
    // The rewind writes the start value back at once, without waiting for a frame, and leaves the
    // tween paused.
    EXPECT_EQ(tr->position().x, 2);
    EXPECT_FALSE(t.IsPlaying());
    Frames(10);
    EXPECT_EQ(tr->position().x, 2);
    t.Play();
    Frames(30);  // the delay runs again
    // The delay is just over here, and the tolerance of 0.2 covers one step of 8/60, about 0.13.
    EXPECT_NEAR(tr->position().x, 2, 0.2f);
    Frames(30);
    EXPECT_NEAR(tr->position().x, 6, 1e-3f);
    t.Pause();
    Frames(5);
    EXPECT_NEAR(tr->position().x, 6, 1e-3f);
    EXPECT_EQ(Tweens::Play("r"), 1);
    // The pause kept the position, so the remaining half takes 0.5 s.
    Frames(30);
    EXPECT_EQ(tr->position().x, 10);
}

TEST_F(TweenTest, FromAndRelative) {
    Transform* tr = NewTransform();
    tr->SetLocalPosition({2, 0, 0});
    // From swaps the ends: the given 5 becomes the start and the current 2 the end.
    LocalMoveXTo(tr, 5, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(tr->localPosition().x, 5);  // written at once
    Frames(60);
    EXPECT_EQ(tr->localPosition().x, 2);
    // Relative adds the given value to the start, 2 + 5 = 7. Only the end is checked, so the
    // default ease does not matter.
    LocalMoveXTo(tr, 5, 1).SetRelative();
    Frames(60);
    EXPECT_EQ(tr->localPosition().x, 7);
}

TEST_F(TweenTest, RotateModes) {
    struct Case {
        RotateMode mode;
        float from, to, mid, end;
    };
    // Fast takes the short way, 350 up to 370, so it passes 360 half-way and ends on the given 10.
    // FastBeyond360 makes both full turns. The two add modes count from the start angle: 30 + 90 =
    // 120 with 75 half-way, and 30 - 60 = -30 with 0 half-way.
    const Case cases[] = {
        {RotateMode::Fast, 350, 10, 360, 10},
        {RotateMode::FastBeyond360, 0, 720, 360, 720},
        {RotateMode::LocalAxisAdd, 30, 90, 75, 120},
        {RotateMode::WorldAxisAdd, 30, -60, 0, -30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.mode));
        Transform* tr = NewTransform();
        tr->SetLocalEulerAngles({0, 0, c.from});
        LocalRotateTo(tr, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
        Frames(30);
        EXPECT_NEAR(tr->localEulerAngles().z, c.mid, 0.05f);
        Frames(30);
        EXPECT_NEAR(tr->localEulerAngles().z, c.end, 1e-3f);
    }
}

TEST_F(TweenTest, PunchAndShakeReturnToTheStart) {
    Transform* tr = NewTransform();
    // None of these is a neutral value, so a tween that returned to zero or to unit scale, and not
    // to its own start, would be caught.
    const Vector3 pos{3, 4, 0}, euler{0, 0, 15}, scale{2, 2, 1};
    tr->SetLocalPosition(pos);
    tr->SetLocalEulerAngles(euler);
    tr->SetLocalScale(scale);
    // The six kinds run in turn on one transform, so any remainder left by one would show in the
    // checks of the next.
    for (int kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(kind);
        Tween t;
        switch (kind) {
            case 0:
                t = PunchPosition(tr, {1, 0, 0}, 0.5f);
                break;
            case 1:
                t = PunchRotation(tr, {0, 0, 30}, 0.5f, 5, 0.5f);
                break;
            case 2:
                t = PunchScale(tr, {0.2f, 0.2f, 0}, 0.5f);
                break;
            case 3:
                t = ShakePosition(tr, 0.5f, 2.f);
                break;
            case 4:
                t = ShakeRotation(tr, 0.5f, 20.f);
                break;
            default:
                t = ShakeScale(tr, 0.5f, {0.5f, 0.5f, 0}, 20, 90, false);
                break;
        }
        // The largest departure in position, angle or scale. Without it a tween that did nothing
        // would pass the checks on the return.
        float maxDev = 0;
        for (int f = 0; f < 30; ++f) {
            Frames(1);
            maxDev = std::max({maxDev, (tr->localPosition() - pos).magnitude(),
                               (tr->localEulerAngles() - euler).magnitude(),
                               (tr->localScale() - scale).magnitude()});
        }
        EXPECT_GT(maxDev, 0.05f);
        EXPECT_FALSE(t.IsActive());
        EXPECT_NEAR((tr->localPosition() - pos).magnitude(), 0, 1e-4f);
        EXPECT_NEAR((tr->localEulerAngles() - euler).magnitude(), 0, 1e-4f);
        EXPECT_NEAR((tr->localScale() - scale).magnitude(), 0, 1e-4f);
    }
}

TEST_F(TweenTest, JumpArcsAndLandsOnTheEnd) {
    Transform* tr = NewTransform();
    tr->SetPosition({0, 1, 0});
    bool done = false;
    // Two jumps in 1 s take 30 frames each, so the first is at its top after 15, with x at a
    // quarter of 10.
    JumpTo(tr, {10, -2, 0}, 3, 2, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Frames(15);  // the first apex
    EXPECT_NEAR(tr->position().x, 2.5f, 1e-3f);
    EXPECT_GT(tr->position().y, 2.5f);
    Frames(15);  // between the jumps: on the line to the end
    // At half time 0.75 of the drop of 3 is already done, so y is 1 - 2.25 = -1.25.
    EXPECT_NEAR(tr->position().y, 1 - 3 * 0.75f, 0.05f);
    Frames(30);
    EXPECT_TRUE(done);
    EXPECT_EQ(tr->position(), (Vector3{10, -2, 0}));
    // Local jump with the default ease, after a delay.
    tr->SetLocalPosition({0, 0, 0});
    LocalJumpTo(tr, {-4, 0, 0}, 1, 1, 0.5f).SetDelay(0.25f);
    // 14 frames are 0.233 s, inside the delay of 0.25 s. The 31 after them bring the total to 0.75
    // s, delay plus duration.
    Frames(14);
    EXPECT_EQ(tr->localPosition(), (Vector3{0, 0, 0}));
    Frames(31);
    EXPECT_EQ(tr->localPosition(), (Vector3{-4, 0, 0}));
}

TEST_F(TweenTest, NullTransformGivesAnInactiveTween) {
    // The returned handle must accept chained calls although there is no tween behind it; the
    // frames below give the callback a chance to run, which would fail the test.
    Tween t = MoveTo(nullptr, {1, 1, 0}, 1).SetId("x").OnComplete([] { FAIL(); });
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(CountLogged(LogLevel::Error), 1);
    Frames(2);
}

}  // namespace

TEST_F(TweenTest, OrthoSizeTweenFollowsTheCameraAndDiesWithIt) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetOrthographicSize(5);
    Tween t = TweenOrthoSize(cam, 7, 1).SetEase(Ease::Linear);
    cam->SetOrthographicSize(6);  // read when the tween starts, not when it is made
    Frames(30);
    // Half-way from 6 to 7; a start value taken when the tween was made would give 6.
    EXPECT_NEAR(cam->orthographicSize(), 6.5f, kTol);
    // The camera component itself is the target here, not its transform or object.
    EXPECT_EQ(Tweens::Kill(cam), 1);
    EXPECT_FALSE(t.IsActive());

    bool killed = false;
    TweenOrthoSize(cam, 3, 1).OnKill([&] { killed = true; });
    // One frame lets the tween start, so it is a running one that loses its camera.
    Frames(1);
    Object::DestroyImmediate(cam->gameObject());
    Frames(1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    EXPECT_FALSE(killed);  // died with its camera, without callbacks

    EXPECT_FALSE(TweenOrthoSize(nullptr, 3, 1).IsActive());
    EXPECT_TRUE(Logged(LogLevel::Error, "TweenOrthoSize: the camera is null"));
}
