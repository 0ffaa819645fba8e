// The animation state machine: tracks, loops and completes, queueing with delays, mixing, alpha,
// time scale, callbacks and their re-entrance, refusals, copies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Walker.h"
#include "engine/anim/AnimationState.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Plays the walker skeleton's animations through a state whose callbacks are written down as short
// notes, then checks those notes, the entries' times and the resulting bone and slot values. SetUp
// loads the data, builds a skeleton and a state from it and subscribes the note takers; Run then
// moves a test clock, the state and the pose forward together in small steps. A note carries the
// clock at which its callback ran, so both order and moment are checked. A last test outside the
// fixture parses its own small data to look at an event placed at time zero.
class AnimationStateTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        data = LoadWalker();
        ASSERT_TRUE(data);
        sk = Skeleton(data);
        state = AnimationState(data);
        auto at = [this](TrackEntry& e) { return e.Animation() + "@" + std::to_string(clock).substr(0, 4); };
        state.Start.Subscribe([=, this](TrackEntry& e) { notes.push_back("start " + at(e)); });
        state.Interrupt.Subscribe([=, this](TrackEntry& e) { notes.push_back("interrupt " + at(e)); });
        state.End.Subscribe([=, this](TrackEntry& e) { notes.push_back("end " + at(e)); });
        state.Complete.Subscribe([=, this](TrackEntry& e) { notes.push_back("complete " + at(e)); });
        state.Event.Subscribe([=, this](TrackEntry& e, const AnimationEvent& ev) {
            notes.push_back("event " + ev.name + " " + at(e));
        });
    }
    // Steps of `dt` up to `seconds` (times kept exact by counting steps), posing each time.
    void Run(float seconds, float dt = 0.05f) {
        // Adding a half rounds to the nearest count: 1.2 / 0.05 may come out just under 24 in
        // floating point and would then be cut to 23 steps.
        int n = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < n; ++i) {
            // The clock moves first, so a callback fired inside Update is stamped with the end of
            // the step it fell in.
            clock += dt;
            state.Update(dt);
            state.Apply(sk);
        }
    }
    std::string Current(int track = 0) const {
        auto e = state.GetCurrent(track);
        return e ? e->Animation() : "";
    }
    std::shared_ptr<const SkeletonData> data;
    Skeleton sk;
    AnimationState state;
    std::vector<std::string> notes;
    // Moved forward by Run alone; a test that calls state.Update directly leaves it standing, and
    // its notes keep the earlier stamp.
    float clock = 0;
};

using Notes = std::vector<std::string>;

TEST_F(AnimationStateTest, LoopingEntryCompletesAtEveryLoopEndAndFiresItsEvents) {
    state.SetAnimation(0, "walk", true);  // 0.5 s, "step" at 0.25
    Run(1.2f);
    EXPECT_EQ(notes, (Notes{"start walk@0.00", "event step walk@0.25", "complete walk@0.50",
                            "event step walk@0.75", "complete walk@1.00"}));
    // TrackTime keeps growing over the loops, while AnimationTime wraps: 1.2 - 2 * 0.5 = 0.2.
    EXPECT_NEAR(state.GetCurrent(0)->TrackTime, 1.2f, 1e-4);
    EXPECT_NEAR(state.GetCurrent(0)->AnimationTime(), 0.2f, 1e-4);

    notes.clear();
    // TrackTime goes from 1.2 to 2.2, over the event at 1.25, the end at 1.5, the event at 1.75
    // and the end at 2.0. They must come in that order, not grouped by kind.
    state.Update(1.0f);  // one long step passes two loop ends
    EXPECT_EQ(notes, (Notes{"event step walk@1.20", "complete walk@1.20", "event step walk@1.20",
                            "complete walk@1.20"}));
}

TEST_F(AnimationStateTest, OneShotCompletesOnceAndHoldsItsLastPose) {
    auto e = state.SetAnimation(0, "atk", false);  // 0.4 s, arm to -90 (setup 90), "shoot" at 0.1
    // Runs 0.6 s past the end: AnimationTime stays at 0.4, the arm at its last key, 90 - 90 = 0,
    // and no second complete is noted.
    Run(1.0f);
    EXPECT_EQ(notes, (Notes{"start atk@0.00", "event shoot atk@0.10", "complete atk@0.40"}));
    EXPECT_TRUE(e->IsComplete());
    EXPECT_FLOAT_EQ(e->AnimationTime(), 0.4f);
    EXPECT_EQ(Current(), "atk") << "a finished one-shot stays until replaced";
    EXPECT_NEAR(sk.FindBone("arm")->Rotation, 0, 1e-4);
}

// A positive delay counts from the start of the entry before; zero or a negative one counts from
// that entry's end, so -0.1 after the 0.4 s atk gives 0.3. If the entry before loops, the end of
// its current loop is taken.
TEST_F(AnimationStateTest, QueuedEntriesStartByTheirDelay) {
    struct Case {
        const char* name;
        bool firstLoops;
        float delay;
        float startsAt;  // clock when "idle" starts
    };
    std::vector<Case> cases = {
        {"after a one-shot ends", false, 0, 0.40f},
        {"before a one-shot ends", false, -0.1f, 0.30f},
        {"fixed delay", false, 0.2f, 0.20f},
        {"at the end of the current loop", true, 0, 0.40f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One state serves each case, so the notes are cleared after the tracks, which also drops
        // the end notes the clearing produces.
        state.ClearTracks();
        notes.clear();
        clock = 0;
        state.SetAnimation(0, "atk", c.firstLoops);
        state.AddAnimation(0, "idle", true, c.delay);
        EXPECT_EQ(Current(), "atk");
        Run(c.startsAt - 0.05f);
        EXPECT_EQ(Current(), "atk");
        Run(0.05f);
        EXPECT_EQ(Current(), "idle");
        ASSERT_TRUE(std::find(notes.begin(), notes.end(),
                              "start idle@" + std::to_string(c.startsAt).substr(0, 4)) != notes.end());
        EXPECT_NEAR(state.GetCurrent(0)->TrackTime, 0, 1e-4);
    }
}

TEST_F(AnimationStateTest, QueueChainsAndAnEmptyTrackWaitsForItsDelay) {
    state.AddAnimation(1, "hit", false, 0.5f);  // empty track: waits 0.5 s
    auto atk = state.AddAnimation(1, "atk", false, 0);
    // The entry is current and has fired start at once, though its own time stands still during
    // the delay.
    EXPECT_EQ(Current(1), "hit");
    EXPECT_EQ(notes, Notes{"start hit@0.00"});
    Run(0.5f);
    EXPECT_NEAR(state.GetCurrent(1)->TrackTime, 0, 1e-4) << "its time starts after the delay";
    // hit lasts 0.333 s, so it ends at 0.833, inside the step that reaches 0.85, and the remaining
    // 0.017 s go to atk. Without a mix the old entry ends before the new one starts.
    Run(0.35f);
    EXPECT_EQ(Current(1), "atk");
    EXPECT_NEAR(atk->TrackTime, 0.85f - 0.5f - 0.333f, 1e-4) << "the overshoot carries into the next entry";
    EXPECT_EQ(notes, (Notes{"start hit@0.00", "complete hit@0.85", "interrupt hit@0.85", "end hit@0.85",
                            "start atk@0.85"}));
}

TEST_F(AnimationStateTest, SetAnimationDropsTheQueueAndUnknownNamesChangeNothing) {
    state.SetAnimation(0, "walk", true);
    state.AddAnimation(0, "idle", true, 0);
    Run(0.1f);
    state.SetAnimation(0, "atk", false);
    EXPECT_FALSE(state.GetCurrent(0)->Next());
    Run(2);
    EXPECT_EQ(Current(), "atk");

    // A refused call still returns an entry, a detached one, so a caller can set fields such as
    // Alpha without a null check and without touching what plays.
    auto bad = state.SetAnimation(0, "dance", true);
    EXPECT_TRUE(Logged(LogLevel::Error, "Animation not found: dance"));
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->IsDetached());
    bad->Alpha = 0.5f;  // harmless
    EXPECT_EQ(Current(), "atk");
    EXPECT_TRUE(state.AddAnimation(-1, "idle", true, 0)->IsDetached());
    EXPECT_TRUE(state.SetAnimation(AnimationState::kMaxTracks, "idle", true)->IsDetached());
    EXPECT_EQ(CountLogged(LogLevel::Error), 3);
    AnimationState noData;
    EXPECT_TRUE(noData.SetAnimation(0, "idle", true)->IsDetached());
}

TEST_F(AnimationStateTest, CrossFadeBlendsByMixTimeAndEndsTheOldEntryAfterwards) {
    state.SetMix("idle", "die", 0.2f);
    state.SetAnimation(0, "idle", true);
    Run(0.5f);  // body y offset at its peak, 0.2 over the setup 1.0
    EXPECT_NEAR(sk.FindBone("body")->Y, 1.2f, 1e-4);
    notes.clear();
    auto die = state.SetAnimation(0, "die", false);  // root y from 0 to -1 over 1 s
    EXPECT_FLOAT_EQ(die->MixDuration, 0.2f);
    ASSERT_TRUE(die->MixingFrom());
    EXPECT_EQ(die->MixingFrom()->Animation(), "idle");
    Run(0.1f);
    // Halfway: idle's body (now at t=0.6, y 0.16) is half mixed back to the setup pose, the new
    // root offset (-0.1) applies at half strength.
    EXPECT_NEAR(die->MixTime, 0.1f, 1e-4);
    EXPECT_NEAR(sk.FindBone("body")->Y, 1 + 0.16f * 0.5f, 1e-4);
    EXPECT_NEAR(sk.FindBone("root")->Y, -0.05f, 1e-4);
    // With a mix the order differs: interrupt and start come at the switch, and end waits until
    // the fade is over.
    EXPECT_EQ(notes, (Notes{"interrupt idle@0.50", "start die@0.50"}));
    Run(0.1f);
    EXPECT_FALSE(die->MixingFrom());
    EXPECT_EQ(notes.back(), "end idle@0.70");
    // die has played since the switch, 0.25 s in total, and now counts in full, so root y is
    // -0.25.
    Run(0.05f);
    EXPECT_NEAR(sk.FindBone("body")->Y, 1, 1e-5) << "what only the old entry keyed is back at the setup pose";
    EXPECT_NEAR(sk.FindBone("root")->Y, -0.25f, 1e-4);
}

TEST_F(AnimationStateTest, ReplacingAnEntryThatNeverPlayedFadesFromWhatShows) {
    state.DefaultMix = 0.2f;
    state.SetAnimation(0, "idle", true);
    Run(0.5f);
    // walk has posed nothing yet, so it ends at once and die fades from idle instead; a fade from
    // walk would begin at a pose the skeleton never had.
    state.SetAnimation(0, "walk", true);  // replaced before any update
    auto die = state.SetAnimation(0, "die", false);
    ASSERT_TRUE(die->MixingFrom());
    EXPECT_EQ(die->MixingFrom()->Animation(), "idle");
    EXPECT_EQ(notes.back(), "start die@0.50");
    EXPECT_NE(std::find(notes.begin(), notes.end(), "end walk@0.50"), notes.end());
}

TEST_F(AnimationStateTest, WithoutMixTheOldPoseResetsAtOnce) {
    state.SetAnimation(0, "idle", true);
    Run(0.5f);
    state.SetAnimation(0, "walk", true);
    EXPECT_EQ(notes.back(), "start walk@0.50");
    EXPECT_EQ(notes[notes.size() - 2], "end idle@0.50");
    state.Apply(sk);
    EXPECT_NEAR(sk.FindBone("body")->Y, 1, 1e-5);
}

TEST_F(AnimationStateTest, HigherTrackAppliesOverLowerByAlphaAndClearingShowsTheLowerAgain) {
    state.SetAnimation(0, "walk", true);  // body rotation 0 -> 20 over 0.5 s
    auto over = state.SetAnimation(1, "atk", false);
    over->Alpha = 0.25f;  // arm rotation offset 0 -> -90 over 0.4 s
    // At 0.4 s walk has turned the body by 0.4 / 0.5 * 20 = 16. Of atk's full -90 a quarter is
    // applied, so the arm stands at 90 - 22.5 = 67.5.
    Run(0.4f);
    EXPECT_NEAR(sk.FindBone("body")->Rotation, 16, 1e-3);
    EXPECT_NEAR(sk.FindBone("arm")->Rotation, 90 + (-90) * 0.25f, 1e-3);
    EXPECT_EQ(sk.FindSlot("flash")->Attachment, std::nullopt);  // keyed off at 0.3
    state.ClearTrack(1);
    EXPECT_EQ(notes.back(), "end atk@0.40");
    EXPECT_EQ(Current(1), "");
    Run(0.05f);
    EXPECT_NEAR(sk.FindBone("arm")->Rotation, 90, 1e-3)
        << "what only the cleared track keyed is at the setup pose";
    EXPECT_NEAR(sk.FindBone("body")->Rotation, 18, 1e-3) << "track 0 plays on";
    state.ClearTracks();
    EXPECT_EQ(notes.back(), "end walk@0.45");
    EXPECT_FALSE(state.Apply(sk));
}

TEST_F(AnimationStateTest, AHitTrackClearedMidwayLeavesNoTint) {
    state.SetAnimation(0, "walk", true);
    state.SetAnimation(2, "hit", false);  // body red -> white over 0.333 s
    Run(0.1f);
    EXPECT_LT(sk.FindSlot("body")->color.g, 0.5f);
    state.ClearTrack(2);
    Run(0.05f);
    EXPECT_EQ(sk.FindSlot("body")->color, Color::white());
    EXPECT_EQ(Current(), "walk");
}

TEST_F(AnimationStateTest, AttachmentAndColourTimelines) {
    state.SetAnimation(0, "atk", false);
    Run(0.15f);
    EXPECT_EQ(sk.FindSlot("flash")->Attachment, "flash");
    EXPECT_EQ(sk.GetAttachmentSprite(sk.FindSlot("flash")->Index()), "walker_flash");
    // atk would hide the flash itself at 0.3 s. It is cut off at 0.15 while the flash still shows,
    // so the return to the setup pose has to remove it.
    state.SetAnimation(0, "hit", false);  // body red -> white over 0.333 s
    Run(0.15f);
    EXPECT_EQ(sk.FindSlot("flash")->Attachment, std::nullopt) << "atk's attachment back to the setup pose";
    Color c = sk.FindSlot("body")->color;
    EXPECT_NEAR(c.r, 1, 1e-5);
    EXPECT_NEAR(c.g, 0.15f / 0.333f, 1e-3);
}

// A pose depends on the time alone, whatever times came before: forward by frames, back, onto keys,
// past the end and round a loop. Each is compared with a fresh state posed at that time only.
TEST_F(AnimationStateTest, APoseAtATimeIsTheSameWhateverTheTimesBefore) {
    struct Case {
        const char* animation;
        bool loop;
    };
    for (const Case& c : {Case{"idle", true}, Case{"walk", true}, Case{"atk", false}, Case{"hit", false}}) {
        SCOPED_TRACE(c.animation);
        AnimationState played(data);
        Skeleton posed(data);
        auto entry = played.SetAnimation(0, c.animation, c.loop);
        ASSERT_TRUE(entry);
        for (float t : {0.f, 0.016f, 0.033f, 0.05f, 0.1f, 0.25f, 0.26f, 0.125f, 0.f, 0.49f, 0.5f, 0.51f, 0.75f,
                        0.3f, 1.2f, 0.2f, 0.333f, 0.05f, 2.f}) {
            // The time is set by hand and Update is left out, so what earlier Apply calls left in
            // played and posed is the one thing that could differ from the fresh pair.
            entry->TrackTime = t;
            played.Apply(posed);
            AnimationState fresh(data);
            fresh.SetAnimation(0, c.animation, c.loop)->TrackTime = t;
            Skeleton once(data);
            fresh.Apply(once);
            // Two states could agree on a wrong pose, so idle is also checked against its formula:
            // t = 1.2 wraps to u = 0.2 and gives 0.2 / 0.5 * 0.2 = 0.08.
            if (c.animation == std::string("idle")) {
                // The body rises 0.2 by 0.5 s and is back down by 1 s.
                const float u = std::fmod(t, 1.f), rise = u < 0.5f ? u / 0.5f * 0.2f : (1 - u) / 0.5f * 0.2f;
                const Bone* body = posed.FindBone("body");
                EXPECT_NEAR(body->Y - body->Data().y, rise, 1e-5) << t;
            }
            for (size_t i = 0; i < once.Bones().size(); ++i) {
                const Bone &a = posed.Bones()[i], &b = once.Bones()[i];
                // Exact equality is intended: the same time must go through the same arithmetic,
                // and even a rounding difference would show that earlier times left a trace.
                EXPECT_EQ(a.X, b.X) << t;
                EXPECT_EQ(a.Y, b.Y) << t;
                EXPECT_EQ(a.Rotation, b.Rotation) << t;
                EXPECT_EQ(a.ScaleX, b.ScaleX) << t;
                EXPECT_EQ(a.ScaleY, b.ScaleY) << t;
            }
            for (size_t i = 0; i < once.Slots().size(); ++i) {
                const Slot &a = posed.Slots()[i], &b = once.Slots()[i];
                EXPECT_EQ(a.color.r, b.color.r) << t;
                EXPECT_EQ(a.color.g, b.color.g) << t;
                EXPECT_EQ(a.Attachment, b.Attachment) << t;
            }
        }
    }
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
    auto e = state.SetAnimation(0, "walk", true);
    state.TimeScale = 2;
    e->TimeScale = 0.5f;
    // The entry moves by 0.3 * 2 * 0.5 = 0.3.
    state.Update(0.3f);
    EXPECT_NEAR(e->TrackTime, 0.3f, 1e-5);
    e->TimeScale = 0;
    state.Update(0.3f);
    EXPECT_NEAR(e->TrackTime, 0.3f, 1e-5) << "frozen";
    state.Update(-1);  // refused
    // The entry's zero scale would not stop this one, as NaN times 0 is still NaN; the step itself
    // has to be refused.
    state.Update(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(e->TrackTime, 0.3f, 1e-5);
}

TEST_F(AnimationStateTest, HandlersMayChangeTracksDuringCallbacks) {
    auto atk = state.SetAnimation(0, "atk", false);
    int entryCompletes = 0;
    // Replaces the entry whose own callback is running, so the track changes in the middle of an
    // Update.
    atk->Complete.Subscribe([&](TrackEntry&) {
        ++entryCompletes;
        state.SetAnimation(0, "idle", true);
    });
    state.End.Subscribe([&](TrackEntry& e) {
        if (e.Animation() == "idle") state.SetAnimation(0, "walk", true);
    });
    Run(0.5f);
    EXPECT_EQ(entryCompletes, 1);
    EXPECT_EQ(Current(), "idle");
    EXPECT_EQ(notes, (Notes{"start atk@0.00", "event shoot atk@0.10", "complete atk@0.40",
                            "interrupt atk@0.40", "end atk@0.40", "start idle@0.40"}));
    // idle's end callback runs during the clearing, and the walk it sets must not be cleared along
    // with it.
    state.ClearTrack(0);
    EXPECT_EQ(Current(), "walk") << "a handler of End set the next animation";
}

TEST_F(AnimationStateTest, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    state.Start.Subscribe([](TrackEntry&) { throw std::runtime_error("boom"); });
    state.SetAnimation(0, "walk", true);
    Run(0.5f);
    EXPECT_EQ(notes.back(), "complete walk@0.50");
    EXPECT_GE(CountLogged(LogLevel::Exception) + CountLogged(LogLevel::Error), 1);
}

TEST_F(AnimationStateTest, CopiesPlayOnIndependently) {
    auto e = state.SetAnimation(0, "walk", true);
    state.AddAnimation(0, "idle", true, 1);
    Run(0.2f);
    AnimationState copy = state;
    notes.clear();
    // The step from 0.2 to 0.3 passes walk's event at 0.25, so the copy had something to report
    // and the empty notes mean something.
    copy.Update(0.1f);
    EXPECT_TRUE(notes.empty()) << "subscribers stay with the original";
    EXPECT_NEAR(copy.GetCurrent(0)->TrackTime, 0.3f, 1e-5);
    EXPECT_NEAR(e->TrackTime, 0.2f, 1e-5);
    ASSERT_TRUE(copy.GetCurrent(0)->Next());
    EXPECT_NE(copy.GetCurrent(0)->Next(), e->Next());
}

}  // namespace

namespace {

TEST(AnimationEventsAtZero, FireOncePerPassAndNotWhileFrozen) {
    auto data = SkeletonData::Parse(
        R"({"animations": {"a": {"duration": 0.5, "events": [{"time": 0, "name": "go"}]}}})", "zero");
    ASSERT_TRUE(data);
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        AnimationState st(data);
        int fired = 0;
        st.Event.Subscribe([&](TrackEntry&, const AnimationEvent&) { ++fired; });
        auto e = st.SetAnimation(0, "a", loop);
        st.Update(0);
        e->TimeScale = 0;
        st.Update(0.1f);
        EXPECT_EQ(fired, 0) << "no time has passed";
        e->TimeScale = 1;
        // The loop's third pass would begin at 1.0 and is not reached, hence 2; the one-shot has a
        // single pass, hence 1.
        for (int i = 0; i < 9; ++i) st.Update(0.1f);  // 0.9 s: passes start at 0 and 0.5
        EXPECT_EQ(fired, loop ? 2 : 1);
    }
}

}  // namespace
