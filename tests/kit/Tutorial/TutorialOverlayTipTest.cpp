// TutorialOverlay and TutorialTip: delayed fades, cancelled calls ending quietly, the latest call
// winning, the tip's text, mirroring and hides; the whole-millisecond conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/Tutorial/Basic/TutorialElementUtils.h"
#include "kit/Tutorial/Basic/TutorialOverlay.h"
#include "kit/Tutorial/Basic/TutorialTip.h"
#include "kit/Tutorial/TutorialElementFixture.h"

namespace {

using Tarnel::TutorialElementUtils;
using Tarnel::TutorialOverlay;
using Tarnel::TutorialTip;

// The conversion cuts toward zero and does not round: 0.0019 s is 1.9 ms and gives 1, and 0.9999 s
// gives 999. Negative input keeps its sign instead of being clamped. NaN must be caught before the
// cast, since converting it to an integer is undefined in C++.
TEST(TutorialElementUtilsTest, SecondsBecomeWholeMillisecondsTruncated) {
    struct Case {
        float seconds;
        int64_t ms;
    } const cases[] = {{1.5f, 1500},
                       {0.25f, 250},
                       {0.0019f, 1},
                       {0.9999f, 999},
                       {0.0004f, 0},
                       {-0.5f, -500},
                       {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) EXPECT_EQ(TutorialElementUtils::ToMilliseconds(c.seconds), c.ms) << c.seconds;
}

class TutorialOverlayTest : public tutorialtest::TutorialElementTest {
  protected:
    void SetUp() override {
        TutorialElementTest::SetUp();
        auto* rt = Child("Overlay");
        img = rt->gameObject()->AddComponent<engine::Image>();
        // Starting fully transparent gives the first fade a known starting point.
        img->SetColor({0, 0, 0, 0});
        overlay = rt->gameObject()->AddComponent<TutorialOverlay>();
        overlay->_imgOverlay = img;
    }
    bool Active() const { return overlay->gameObject()->activeSelf(); }

    engine::Image* img = nullptr;
    TutorialOverlay* overlay = nullptr;
};

TEST_F(TutorialOverlayTest, ShowWaitsItsDelayThenFadesInAndAHideDuringTheDelayKeepsItHidden) {
    EXPECT_FALSE(Active());
    const float start = Now();
    // The parameter holds the target alpha and whether the image catches taps; the second argument
    // is the delay in seconds.
    auto show = overlay->Show({0.6f, true}, 1.f);
    // The object is activated when the delay ends and not when Show is called. This splits the
    // total into 1 s of waiting and 0.25 s of fading, which are measured separately.
    const float activeAt = TimeWhen([&] { return Active(); });
    EXPECT_NEAR(activeAt - start, 1.f, 0.02f);
    EXPECT_TRUE(img->raycastTarget());
    const float doneAt = TimeWhen([&] { return show.IsCompleted(); });
    EXPECT_NEAR(doneAt - activeAt, 0.25f, 0.04f);
    EXPECT_NEAR(img->color().a, 0.6f, 1e-4f);
    // A show that ran to its end gives up its cancel source, so a later call has nothing stale to
    // cancel.
    EXPECT_FALSE(overlay->CancelSource().has_value());

    auto hide = overlay->Hide();
    EXPECT_TRUE(RunUntil([&] { return hide.IsCompleted(); }));
    EXPECT_FALSE(Active());

    // A hide within the delay cancels the show: the overlay never becomes visible.
    show = overlay->Show({0.6f, false}, 1.f);
    // Thirty frames are about 0.5 s, half of the show's delay.
    Frames(30);
    hide = overlay->Hide();
    bool everActive = false;
    EXPECT_TRUE(RunUntil([&] {
        // Sampled on each check, so a brief activation is caught even if the overlay is hidden
        // again by the end.
        everActive |= Active();
        return show.IsCompleted() && hide.IsCompleted();
    }));
    // Cancellation is an ordinary end for the caller: the task completes without an exception.
    EXPECT_FALSE(show.IsFaulted());
    // Another second takes the clock past the moment at which the cancelled show would have
    // appeared.
    Frames(60);
    EXPECT_FALSE(everActive || Active());
}

TEST_F(TutorialOverlayTest, AHideCutsAShowShortAndTheLatestOfThreeCallsWins) {
    auto show = overlay->Show({0.8f, false}, 0);
    // Seven frames are about 0.12 s of the 0.25 s fade. An even fade would be near 0.37 of the 0.8
    // target; the wide bounds below accept other easing curves as well.
    Frames(7);
    const float midway = img->color().a;
    EXPECT_GT(midway, 0.05f);
    EXPECT_LT(midway, 0.75f);
    auto hide = overlay->Hide();
    Frames(2);
    EXPECT_LT(img->color().a, midway);  // fading down from where it was
    EXPECT_TRUE(RunUntil([&] { return show.IsCompleted() && hide.IsCompleted(); }));
    EXPECT_FALSE(Active());

    // Show, hide, show within a quarter second: the last show stands, not the hide it cancelled.
    show = overlay->Show({0.5f, false}, 0);
    // The two gaps of three frames put the last show about 0.1 s after the first, so the calls
    // overlap inside one 0.25 s fade.
    Frames(3);
    hide = overlay->Hide();
    Frames(3);
    auto last = overlay->Show({0.7f, false}, 0);
    // The two replaced calls must finish too. A caller awaiting one of them would otherwise hang.
    EXPECT_TRUE(RunUntil([&] { return show.IsCompleted() && hide.IsCompleted() && last.IsCompleted(); }));
    // Half a second more gives a leftover hide time to deactivate the overlay or pull its alpha
    // down, if one were still alive.
    Frames(30);
    EXPECT_TRUE(Active());
    EXPECT_NEAR(img->color().a, 0.7f, 1e-4f);
}

// The canvas group sits on the root and fades everything. The bubble below it is what gets moved
// and mirrored, and the text is a child of the bubble, so it inherits the mirroring.
class TutorialTipTest : public tutorialtest::TutorialElementTest {
  protected:
    void SetUp() override {
        TutorialElementTest::SetUp();
        auto* root = Child("Tip");
        // The root's centre is at (540, 960), the point from which the tests derive the bubble's
        // position.
        root->SetSizeDelta({1080, 1920});
        group = root->gameObject()->AddComponent<engine::CanvasGroup>();
        bubble = Child("Bubble", root);
        label = Child("Text", bubble)->gameObject()->AddComponent<engine::Text>();
        tip = root->gameObject()->AddComponent<TutorialTip>();
        tip->_rTrans = bubble;
        tip->_txtTip = label;
        tip->_canvasGroup = group;
        group->SetAlpha(0);
    }
    bool Active() const { return tip->gameObject()->activeSelf(); }
    // Waits out the fade as well, so callers can check final values straight afterwards.
    void ShowNow(const TutorialTip::Param& p) {
        auto show = tip->Show(p, 0);
        EXPECT_TRUE(RunUntil([&] { return show.IsCompleted(); }));
    }

    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* bubble = nullptr;
    engine::Text* label = nullptr;
    TutorialTip* tip = nullptr;
};

TEST_F(TutorialTipTest, ShowsTheMessageOrItsTranslationMirroredWithReadableText) {
    EXPECT_FALSE(Active());
    // The target (640, 1060) less the centre (540, 960) gives the bubble's offset (100, 100). The
    // -1 mirrors the bubble, and the text gets the same scale: -1 times -1 is 1, so the letters
    // read the right way round.
    ShowNow({{640, 1060}, -1, "Tap here", false});
    EXPECT_TRUE(Active());
    EXPECT_EQ(label->text(), "Tap here");
    EXPECT_EQ(bubble->anchoredPosition(), (engine::Vector2{100, 100}));
    EXPECT_EQ(bubble->localScale(), (engine::Vector3{-1, 1, 0}));
    EXPECT_EQ(label->transform()->localScale(), (engine::Vector3{-1, 1, 0}));
    // The two mirrorings cancel: the text's world x axis points right.
    EXPECT_GT(label->transform()->TransformPoint({10, 0, 0}).x,
              label->transform()->TransformPoint({0, 0, 0}).x);
    EXPECT_NEAR(group->alpha(), 1.f, 1e-4f);

    // With the last flag set the message is a key to translate. Without a localiser the text is
    // empty; the raw key is not shown.
    ShowNow({{540, 960}, 1, "tut_tap_equip", true});
    EXPECT_EQ(label->text(), "");  // no localiser registered
    // Set on the class and not on this tip. The same key has to be shown again, because the text
    // is worked out during Show.
    TutorialTip::RegisterLingoLocalize([](const std::string& key) { return "[" + key + "]"; });
    ShowNow({{540, 960}, 1, "tut_tap_equip", true});
    EXPECT_EQ(label->text(), "[tut_tap_equip]");
}

TEST_F(TutorialTipTest, AnimatedHideKeepsTheTipActiveInstantHideDeactivatesAndAHiddenDelayNeverShows) {
    ShowNow({{540, 960}, 1, "Hello", false});
    // The animated hide fades the group but leaves the object active, so here visibility depends
    // on alpha alone.
    auto hide = tip->Hide(false);
    EXPECT_TRUE(RunUntil([&] { return hide.IsCompleted(); }));
    EXPECT_TRUE(Active());
    EXPECT_NEAR(group->alpha(), 0.f, 1e-4f);

    ShowNow({{540, 960}, 1, "Hello", false});
    hide = tip->Hide(true);
    // The instant hide finishes inside the call and sets alpha directly, hence the exact
    // comparison with zero further down.
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(Active());
    EXPECT_EQ(group->alpha(), 0.f);

    auto show = tip->Show(TutorialTip::Param{{540, 960}, 1, "Later", false}, 0.5f);
    // About 0.17 s of the 0.5 s delay have passed when the hide arrives.
    Frames(10);
    hide = tip->Hide(true);
    EXPECT_TRUE(RunUntil([&] { return show.IsCompleted(); }));
    EXPECT_FALSE(show.IsFaulted());
    Frames(60);
    EXPECT_FALSE(Active());
    // The text is written after the delay, so a cancelled show leaves the previous message in
    // place.
    EXPECT_EQ(label->text(), "Hello");

    // Without a parameter there is nothing to show: the task is already finished and the tip stays
    // inactive.
    auto none = tip->Show(std::nullopt, 0);
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_FALSE(Active());
}

}  // namespace
