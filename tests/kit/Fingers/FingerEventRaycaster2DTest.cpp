// Gestures routed to world triggers: the pick among overlaps, taps on empty space and on the UI, long
// presses that wander, pans that keep their target, and which events a raycaster listens to.
#include <gtest/gtest.h>

#include "FingerTestSupport.h"
#include "kit/Util/Fingers/FingerEventRaycaster2D.h"

namespace fingertest {
namespace {

using Strings = std::vector<std::string>;

// Drives a finger event system with injected touches and checks which world trigger, if any, the
// raycaster passes each gesture to. Triggers made by the fixture append "name event state" lines
// to `events`, while taps that hit nothing land in `nullTaps` as screen pixels. The raycaster
// subscribes to gestures at the moment it is enabled, so a test changes the system's flags before
// calling Raycaster(). Frames must run between touch changes, because the gestures are worked out
// frame by frame.
class FingerEventRaycaster2DTest : public FingerTest {
  protected:
    // Flags are read when the raycaster is enabled, so set them first.
    Tarnel::FingerEventRaycaster2D* Raycaster() {
        auto* r = GameObject::Create("Raycaster")->AddComponent<Tarnel::FingerEventRaycaster2D>();
        r->_cam = cam;
        r->TapNullEvent.Subscribe([this](Vector2 p) { nullTaps.push_back(p); });
        return r;
    }
    std::vector<Vector2> nullTaps;
};

TEST_F(FingerEventRaycaster2DTest, OverlappingTriggersPickTheFirstHitUnlessALayerRuleOrMaskSaysOtherwise) {
    auto* ray = Raycaster();
    Trigger("A", {0, 0}, {2, 2}, 1);
    Trigger("B", {0.5f, 0}, {2, 2}, 3);
    Frames(1);
    // A spans x -1 to 1 and B spans -0.5 to 1.5, so x 0.2 lies in both.
    Tap(Screen({0.2f, 0}));
    EXPECT_EQ(events, Strings{"A tap Ended"}) << "without IsHigherLayerFunc the first hit wins";

    events.clear();
    // The function gets the layer of the next hit and that of the current pick, and true replaces
    // the pick. B on layer 3 beats A on layer 1.
    ray->IsHigherLayerFunc = [](int hit, int current) { return hit > current; };
    Tap(Screen({0.2f, 0}));
    EXPECT_EQ(events, Strings{"B tap Ended"});

    events.clear();
    ray->IsHigherLayerFunc = nullptr;
    // The mask has one bit per layer, so bit 1 hides A and leaves B on layer 3.
    ray->IgnoreLayerMask = 1u << 1;
    Tap(Screen({0.2f, 0}));
    EXPECT_EQ(events, Strings{"B tap Ended"}) << "A's layer is ignored";
    // x -0.8 is left of B's edge at -0.5. `events` is not cleared first, so the single line still
    // in it shows that this tap added none, and the ignored trigger counts as empty space for
    // TapNullEvent.
    Tap(Screen({-0.8f, 0}));
    EXPECT_EQ(events, Strings{"B tap Ended"}) << "only A is there, and it is ignored";
    EXPECT_EQ(nullTaps.size(), 1u);
}

TEST_F(FingerEventRaycaster2DTest, TapOnEmptyWorldRaisesTheNullEventOnlyWhenNotOverTheUILayer) {
    struct Case {
        const char* name;
        int panelLayer;  // -1: no panel
        bool raised;
    };
    const Case cases[] = {
        {"no UI", -1, true}, {"UI panel on layer 5", 5, false}, {"panel on layer 0", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh scene without the previous panel. `nullTaps` belongs to this
        // class and SetUp does not empty it, so it is cleared by hand.
        TearDown();
        SetUp();
        nullTaps.clear();
        Raycaster();
        if (c.panelLayer >= 0) Panel({0, 0, 1080, 600}, c.panelLayer);
        Frames(1);
        // The point lies inside the 1080 x 600 panel whenever there is one, so only the panel's
        // layer decides the result.
        Tap({300, 200});
        if (c.raised) {
            ASSERT_EQ(nullTaps.size(), 1u);
            EXPECT_EQ(nullTaps[0], Vector2(300, 200));
        } else {
            EXPECT_TRUE(nullTaps.empty());
        }
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(FingerEventRaycaster2DTest, ALongPressFromAToBRaisesAOnceAtBeganAndTheTargetIsForgottenAtTheEnd) {
    system->longPress = true;
    // With taps off, `events` can hold nothing but long press lines here.
    system->tap = false;
    auto* ray = Raycaster();
    auto* a = Trigger("A", {-2, 0});
    Trigger("B", {2, 0});
    Frames(1);
    src->PointerDown(1, Screen({-2, 0}));
    Frames(30);  // 0.5 s, past the 0.3 s hold
    EXPECT_EQ(ray->_longPressSelection.Get(), a);
    // Eight moves of 0.5 units carry the finger from A's centre at -2 to B's centre at 2.
    for (int i = 1; i <= 8; ++i) {
        src->PointerMove(1, Screen({-2 + 0.5f * i, 0}));
        Frames(1);
    }
    src->PointerUp(1, Screen({2, 0}));
    Frames(1);
    // Lifting over B gives an Ended line to neither trigger: A is no longer under the finger, and
    // B did not receive the Began.
    EXPECT_EQ(events, Strings{"A longPress Began"});
    EXPECT_EQ(ray->_longPressSelection.Get(), nullptr);

    events.clear();
    src->PointerDown(1, Screen({2, 0}));
    Frames(30);
    src->PointerUp(1, Screen({2, 0}));
    Frames(1);
    EXPECT_EQ(events, (Strings{"B longPress Began", "B longPress Ended"})) << "held and lifted on B";
}

TEST_F(FingerEventRaycaster2DTest, APanKeepsItsTargetWhenTheFingerLeavesIt) {
    auto* ray = Raycaster();
    Trigger("A", {0, 0});
    Frames(1);
    // Each move is 0.1 units and A reaches 0.5 from its centre, so the finger is off A from the
    // sixth move on.
    Drag(Screen({0, 0}), Screen({3, 0}), 30);  // it begins 0.1 units from the centre, on A
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "A pan Began");
    EXPECT_EQ(events[1], "A pan Executing");
    EXPECT_EQ(events.back(), "A pan Ended");
    EXPECT_EQ(ray->_dragSelection.Get(), nullptr);

    events.clear();
    // The first move already lands at 2.25, outside A. Ending on A's centre must not make A the
    // target.
    Drag(Screen({3, 0}), Screen({0, 0}), 4);
    EXPECT_TRUE(events.empty()) << "a pan that began on empty space has no target";
}

TEST_F(FingerEventRaycaster2DTest,
       ARaycasterListensOnlyToTheGesturesTheSystemRecognisesAndStopsWhenDisabled) {
    auto* ray = Raycaster();
    EXPECT_EQ(system->OnDoubleTap.Count(), 0u) << "doubleTap is off by default";
    EXPECT_EQ(system->OnLongPress.Count(), 0u);
    EXPECT_EQ(system->OnTap.Count(), 1u);
    EXPECT_EQ(system->OnPan.Count(), 1u);
    ray->SetEnabled(false);
    EXPECT_EQ(system->OnTap.Count(), 0u);
    EXPECT_EQ(system->OnPan.Count(), 0u);

    // The flag changes while the raycaster is disabled, and enabling it again reads the flags
    // anew.
    system->doubleTap = true;
    ray->SetEnabled(true);
    EXPECT_EQ(system->OnDoubleTap.Count(), 1u);
}

TEST_F(FingerEventRaycaster2DTest, ATwoFingerTapReachesTheTriggerUnderItsCentre) {
    system->doubleTap = true;
    Raycaster();
    Trigger("A", {0, 0}, {2, 2});
    Frames(1);
    // Both fingers go down before the next frame, and their centre is at 0, the middle of A.
    src->PointerDown(1, Screen({-0.5f, 0}));
    src->PointerDown(2, Screen({0.5f, 0}));
    Frames(2);
    src->PointerUp(1, Screen({-0.5f, 0}));
    src->PointerUp(2, Screen({0.5f, 0}));
    Frames(1);
    EXPECT_EQ(events, Strings{"A doubleTap Ended"}) << "the one-finger tap fails on the second finger";
}

}  // namespace
}  // namespace fingertest
