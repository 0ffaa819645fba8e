// The step settings on real tutorial elements: each setting's show and hide and what its step waits
// for, cancelled shows ending quietly, absent elements and missing targets, the millisecond and
// second waits, the typewriter's kept text and the button tied to its step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "kit/Tutorial/StepEffectSetting/StepSettingFixture.h"
#include "kit/Tutorial/StepEffectSetting/TutorialAutoNextSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialButtonSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialDialogueSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialDoTextSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialFadeSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialFocusMaskSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialHandMoveSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialHandTouchSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialOnOffObjectSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialOverlaySetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialSkipSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialTipSetting.h"

namespace {

using namespace Tarnel;
using engine::Vector2;
using engine::Vector3;
using State = TutorialStepState;

// Works on steps whose settings are wired by each test. Timings are read from the scaled clock, so
// a tolerance such as 0.04 s leaves room for the wait to end between two frames.
class TutorialStepSettingTest : public tutorialtest::StepSettingTest {
  protected:
    // Plays `step` and returns the scaled seconds until it is Shown.
    float SecondsToShown(TutorialStep* step, engine::Task<void>& play) {
        // Read before Play, because settings may start their waits inside that call.
        const float start = Now();
        // Handed back through `play` so the caller can keep the task and wait for it after Next.
        play = step->Play();
        return TimeWhen([&] { return step->State() == State::Shown; }) - start;
    }
    // Makes a new child on each call, so labels from different cases don't share text. The text
    // has to be on the label before the typewriter's Show, which takes it from there.
    engine::Text* Label(const std::string& text) {
        auto* t = Child("Label")->gameObject()->AddComponent<engine::Text>();
        t->SetText(text);
        return t;
    }
};

// Only the targets exist here, not the hand, mask, tip or overlay, so a setting has to finish
// without its element instead of holding the step.
TEST_F(TutorialStepSettingTest, WithoutTheirElementsTheSettingsCompleteAtOnce) {
    using Add = std::function<void(TutorialStep*)>;
    // Each case only adds its setting; the loop gives it a new step and runs the same checks on
    // all of them.
    struct Case {
        const char* name;
        Add add;
    };
    auto* target = Target({100, 100});
    auto* second = Target({-100, 100});
    const std::vector<Case> cases = {
        {"focus mask",
         [&](TutorialStep* s) { AddSetting<TutorialFocusMaskSetting>(s)->_rTransPoint = target; }},
        {"hand touch",
         [&](TutorialStep* s) {
             auto* t = AddSetting<TutorialHandTouchSetting>(s);
             t->_rTransPoint = target;
             // A whole second that must not be waited out: the step is expected to be Shown before
             // a single frame has run.
             t->_delaySecond = 1;
         }},
        {"hand move",
         [&](TutorialStep* s) {
             AddSetting<TutorialHandMoveSetting>(s)->_lstPoints = {target, second};
         }},
        {"overlay",
         [&](TutorialStep* s) { AddSetting<TutorialOverlaySetting>(s)->_hideWhenNextStep = true; }},
        {"tip", [&](TutorialStep* s) { AddSetting<TutorialTipSetting>(s)->_rTransPoint = target; }},
        {"fade without a group",
         [&](TutorialStep* s) { AddSetting<TutorialFadeSetting>(s)->_isHide = true; }},
        // Holds its box and messages only; whoever plays the dialogue reads them.
        {"dialogue",
         [&](TutorialStep* s) { AddSetting<TutorialDialogueSetting>(s)->_lstMessages.resize(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialStep* step = AddStep(c.name);
        c.add(step);
        // No frame runs between Play and the state check, so a setting that waited even one frame
        // would leave the step in Showing.
        auto play = step->Play();
        EXPECT_EQ(step->State(), State::Shown);  // within the call that showed it
        step->Next();
        EXPECT_EQ(step->State(), State::Hiden);  // and hidden within Next
        // The state is already Hiden, but the task itself may take slightly longer to complete,
        // hence the short wait.
        EXPECT_TRUE(play.IsCompleted() || Await(play, 2));
    }
    // A touch without a target does nothing even with a hand in the scene.
    AddHand();
    // This part comes after the loop because the hand now in the scene would give the hand cases
    // above something to show.
    TutorialStep* step = AddStep("touch without a target");
    AddSetting<TutorialHandTouchSetting>(step);
    auto play = step->Play();
    EXPECT_EQ(step->State(), State::Shown);
    EXPECT_FALSE(Active(hand));
}

// Puts three settings on one step to tell which of them hold it: the overlay's fade does, the
// typing doesn't. `_hideWhenNextStep` is left alone here, which gives the default behaviour at
// Next.
TEST_F(TutorialStepSettingTest, AnOverlayStepIsShownAfterTheFadeWaitAndKeepsItsOverlayByDefault) {
    AddAllElements();
    struct Case {
        int alpha;
        // `_alpha` is on a 0 to 255 scale and the image colour on 0 to 1, so 168 becomes about
        // 0.659.
        float opacity;
    } const cases[] = {{168, 168.f / 255.f}, {255, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        TutorialStep* step = AddStep("Overlay" + std::to_string(c.alpha));
        auto* ov = AddSetting<TutorialOverlaySetting>(step);
        ov->_alpha = c.alpha;
        auto* touch = AddSetting<TutorialHandTouchSetting>(step);
        touch->_rTransPoint = Target({200, -300});
        auto* text = AddSetting<TutorialDoTextSetting>(step);
        // These 39 characters need about 1.56 s at the 0.04 s per character that the typewriter
        // test expects, so the typing is still running when the fade ends at 0.25 s.
        text->_txt = Label("This text takes longer than the overlay");
        engine::Task<void> play;
        // Also holds in the second round, where the overlay is still up from the first and only
        // its opacity changes.
        EXPECT_NEAR(SecondsToShown(step, play), 0.25f, 0.04f);  // the overlay's fade, not the typing
        EXPECT_TRUE(text->Tweener().IsPlaying());
        EXPECT_NEAR(overlayImg->color().a, c.opacity, 0.01f);
        EXPECT_TRUE(overlayImg->raycastTarget());
        EXPECT_TRUE(Active(hand));
        EXPECT_EQ(handRt->anchoredPosition(), (Vector2{200, -300}));
        // The hand goes with its step; the overlay stays for a later step to take down.
        step->Next();
        EXPECT_EQ(step->State(), State::Hiden);
        EXPECT_FALSE(Active(hand));
        EXPECT_TRUE(Active(overlay));
    }
    // The overlay is still active from the loop, so this step shows it again and is the first one
    // asked to remove it.
    TutorialStep* last = AddStep("TakesItDown");
    AddSetting<TutorialOverlaySetting>(last)->_hideWhenNextStep = true;
    engine::Task<void> play;
    SecondsToShown(last, play);
    last->Next();
    // Unlike the steps above, which reach Hiden within Next, this one has a fade to wait for, so
    // it passes through Hidding first.
    EXPECT_EQ(last->State(), State::Hidding);
    EXPECT_TRUE(Await(play));
    EXPECT_FALSE(Active(overlay));
}

// The wait runs from the show, not from the moment the step becomes Shown, and it only has an
// effect if the step is Shown when it ends.
TEST_F(TutorialStepSettingTest, AutoNextAdvancesAShownStepAfterItsMillisecondsOnly) {
    AddOverlay();
    struct Case {
        const char* name;
        int ms;
        // With 0.25 the overlay's delay alone outlasts the 100 ms of that case, so the wait ends
        // while the step is still Showing and the chance to advance is gone.
        float overlayDelay;  // < 0: no overlay, the step is Shown at once
        bool deactivate;     // the setting's object goes inactive before the wait ends
        bool advances;
        float at;  // seconds after the show when the step hides
    } const cases[] = {
        {"after its wait", 500, -1, false, true, 0.5f},
        {"zero never", 0, -1, false, false, 0},
        {"while still showing is ignored", 100, 0.25f, false, false, 0},
        {"its object deactivated", 500, -1, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialStep* step = AddStep(c.name);
        if (c.overlayDelay >= 0) AddSetting<TutorialOverlaySetting>(step)->_delaySecond = c.overlayDelay;
        // A separate child object, so the case that deactivates it leaves the step's own object
        // active.
        auto* holder = engine::GameObject::Create("AutoNext", step->transform());
        auto* autoNext = holder->AddComponent<TutorialAutoNextSetting>();
        // The setting advances the step named here; being in the step's list isn't enough, as the
        // test for missing targets shows.
        autoNext->_tutStep = step;
        autoNext->Milisecond = c.ms;
        // Added by hand because the component sits on its own object; the list is what makes Play
        // start its wait.
        step->_listSettings.push_back(autoNext);
        const float start = Now();
        auto play = step->Play();
        if (c.deactivate) {
            // Must stay well below the 500 ms wait, or the step would advance before the object is
            // switched off.
            Frames(10);
            holder->SetActive(false);
        }
        if (c.advances) {
            EXPECT_NEAR(TimeWhen([&] { return step->State() == State::Hiden; }) - start, c.at, 0.04f);
        } else {
            // Has to run past the longest wait in the table, otherwise a step that advances late
            // would still pass.
            Frames(90);
            EXPECT_EQ(step->State(), State::Shown);
            // Ends the step by hand so that its task completes before the next case starts.
            step->Next();
            EXPECT_TRUE(Await(play));
        }
    }
}

// Calls the setting's Show and Hide directly, without a step, so the times belong to the fade
// alone.
TEST_F(TutorialStepSettingTest, FadeWaitsItsSecondsAndHidesOnlyWhenAsked) {
    auto* go = Child("Faded")->gameObject();
    auto* group = go->AddComponent<engine::CanvasGroup>();
    struct Case {
        const char* name;
        bool instant;
        float delay, duration;
        // The fade takes its delay plus its duration, 0.25 + 0.5 = 0.75 s. The instant one takes
        // only its 1 s delay and ignores the duration.
        float shownAt;     // seconds from the show's start
        float alphaShown;  // after the show
    } const shows[] = {{"fade", false, 0.25f, 0.5f, 0.75f, 0.8f},
                       {"instant ends at 1", true, 1.f, 0.5f, 1.f, 1.f}};
    for (const Case& c : shows) {
        SCOPED_TRACE(c.name);
        auto* fade = go->AddComponent<TutorialFadeSetting>();
        fade->_canvasGroup = group;
        fade->_from = 0.1f;
        fade->_to = 0.8f;
        fade->_instant = c.instant;
        fade->_delay = c.delay;
        fade->_duration = c.duration;
        const float start = Now();
        auto show = fade->Show();
        // Set before the delay starts, so the group doesn't keep its old alpha while it waits.
        EXPECT_FLOAT_EQ(group->alpha(), 0.1f);  // _from at once
        EXPECT_NEAR(TimeWhen([&] { return show.IsCompleted(); }) - start, c.shownAt, 0.04f);
        EXPECT_NEAR(group->alpha(), c.alphaShown, 0.02f);
        // Both cases use the same object and group, so the old component goes before the next one
        // is added.
        engine::Object::DestroyImmediate(fade);
    }

    // Hides: without _isHide a running fade stops where it stands; an instant hide still waits.
    auto* fade = go->AddComponent<TutorialFadeSetting>();
    fade->_canvasGroup = group;
    fade->_to = 1;
    fade->_duration = 1;
    fade->Show().Forget();
    Frames(30);
    // Completes at once because nothing is to be faded out, yet it still has to stop the tween
    // that Show left running.
    auto keep = fade->Hide();
    EXPECT_TRUE(keep.IsCompleted());
    const float stopped = group->alpha();
    // The two bounds prove that the fade was caught midway; at either end the check that it stays
    // put would mean nothing.
    EXPECT_GT(stopped, 0.1f);
    EXPECT_LT(stopped, 0.95f);
    Frames(30);
    EXPECT_FLOAT_EQ(group->alpha(), stopped);

    struct HideCase {
        bool instant;
        // -1 skips the immediate check, since an animated hide has no fixed alpha right after the
        // call.
        float alphaAtOnce;  // < 0: still fading
    } const hides[] = {{true, 0.f}, {false, -1.f}};
    for (const HideCase& h : hides) {
        SCOPED_TRACE(h.instant);
        // The previous hide ended at 0, so each case needs the group visible again.
        group->SetAlpha(1);
        fade->_isHide = true;
        fade->_isHideInstant = h.instant;
        const float start = Now();
        auto hide = fade->Hide();
        if (h.alphaAtOnce >= 0) {
            EXPECT_FLOAT_EQ(group->alpha(), h.alphaAtOnce);
        }
        // Both kinds take the same second; the instant one is already at 0 when that time begins.
        EXPECT_NEAR(TimeWhen([&] { return hide.IsCompleted(); }) - start, 1.f, 0.04f);
        EXPECT_NEAR(group->alpha(), 0.f, 0.01f);
    }

    // Disabling the component stops a running fade where it stands.
    fade->_isHide = false;
    group->SetAlpha(0);
    fade->Show().Forget();
    Frames(20);
    fade->SetEnabled(false);
    EXPECT_FALSE(fade->Tweener().IsActive());
    const float at = group->alpha();
    // Gives a tween that survived the disabling time to move the alpha.
    Frames(20);
    EXPECT_FLOAT_EQ(group->alpha(), at);
}

// The expected times follow 0.04 s per character with a floor of 1.3 s: 50 gives 2 s and 100 gives
// 4 s, while 20 would give 0.8 s and is raised to 1.3 s.
TEST_F(TutorialStepSettingTest, TheTypewriterTakesItsTimeFromTheLengthWithAMinimum) {
    struct Case {
        int chars;
        float seconds;
    } const cases[] = {{20, 1.3f}, {50, 2.f}, {100, 4.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chars);
        auto* label = Label(std::string(static_cast<size_t>(c.chars), 'a'));
        auto* text = label->gameObject()->AddComponent<TutorialDoTextSetting>();
        text->_txt = label;
        auto show = text->Show();
        // Show returns a finished task while the typing goes on in the tween, which is why a step
        // doesn't wait for its text.
        EXPECT_TRUE(show.IsCompleted());
        // Cleared within the call, so the full text isn't seen for a frame before the typing
        // starts.
        EXPECT_EQ(label->text(), "");
        EXPECT_NEAR(text->Tweener().Duration(), c.seconds, 1e-4f);
        const float start = Now();
        EXPECT_NEAR(TimeWhen([&] { return label->text().size() == static_cast<size_t>(c.chars); }) - start,
                    c.seconds, 0.04f);
    }
    // Rich-text tags are written whole and do not count towards the time.
    auto* label = Label("<b>Tap</b> here");
    auto* text = label->gameObject()->AddComponent<TutorialDoTextSetting>();
    text->_txt = label;
    text->Show().Forget();
    EXPECT_NEAR(text->Tweener().Duration(), 1.3f, 1e-4f);
    Frames(40);
    // rfind with position 0 tests for a prefix: midway the label must already hold the complete
    // opening tag, not a part such as "<b".
    EXPECT_EQ(label->text().rfind("<b>", 0), 0u) << label->text();
    EXPECT_TRUE(RunUntil([&] { return label->text() == "<b>Tap</b> here"; }, 200));
}

// The setting has to keep the full text itself, because a stopped run leaves only part of it on
// the label. It must also tell that leftover from a new text set by the host.
TEST_F(TutorialStepSettingTest, AStepHiddenMidTypingTypesItsWholeTextAgainAndANewTextIsTaken) {
    TutorialStep* step = AddStep("Typing");
    auto* label = Label("Welcome to the shelter, survivor");
    auto* text = AddSetting<TutorialDoTextSetting>(step);
    text->_txt = label;
    auto play = step->Play();
    // Must land inside the typing: 32 characters come to 1.28 s, raised to the minimum of 1.3 s.
    Frames(30);
    step->Next();  // the step's object goes inactive: the typing stops where it stands
    EXPECT_TRUE(Await(play));
    EXPECT_FALSE(text->Tweener().IsActive());
    const std::string half = label->text();
    EXPECT_FALSE(half.empty());
    EXPECT_NE(half, "Welcome to the shelter, survivor");
    Frames(30);
    EXPECT_EQ(label->text(), half);

    // The label still holds the half text here; typing from the label alone would end at that
    // half.
    play = step->Play();
    // An inactive tween is the sign that the typing has ended, since the step itself is Shown long
    // before.
    EXPECT_TRUE(RunUntil([&] { return !text->Tweener().IsActive(); }, 200));
    EXPECT_EQ(label->text(), "Welcome to the shelter, survivor");
    step->Next();

    // A text the host puts on the label is the one typed next.
    label->SetText("Now pick a tool");
    play = step->Play();
    EXPECT_TRUE(RunUntil([&] { return !text->Tweener().IsActive(); }, 200));
    EXPECT_EQ(label->text(), "Now pick a tool");
    step->Next();
}

TEST_F(TutorialStepSettingTest, MaskTipAndHandGoOnTheirTargetsAndHideWithTheStepWhenAsked) {
    AddAllElements();
    // The hiding round goes first, so the second one starts with the mask, tip and hand hidden
    // again and has to show them itself.
    for (bool hideWithStep : {true, false}) {
        SCOPED_TRACE(hideWithStep);
        TutorialStep* step = AddStep(hideWithStep ? "Hides" : "Keeps");
        auto* m = AddSetting<TutorialFocusMaskSetting>(step);
        m->_rTransPoint = Target({-120, 400});
        m->_shape = UIFocusMaskController::Shape::Rectangle;
        m->_scale = {2, 3, 1};
        m->_hideWhenNextStep = hideWithStep;
        auto* t = AddSetting<TutorialTipSetting>(step);
        auto* tipTarget = Target({60, 200});
        // The mirrored scale is there to be copied: the tip must end up with x = -1 like its
        // target.
        tipTarget->SetLocalScale({-1, 1, 1});
        t->_rTransPoint = tipTarget;
        t->_message = "Tap the crate";
        // Makes the tip show `_message` as it is written, which the check on its text relies on.
        t->_useLingo = false;
        t->_hideWhenNextStep = hideWithStep;
        auto* h = AddSetting<TutorialHandTouchSetting>(step);
        auto* handTarget = Target({300, 0});
        // Rotation and mirroring are both set so the hand's whole pose is checked, not just its
        // position.
        handTarget->SetLocalEulerAngles({0, 0, 30});
        handTarget->SetLocalScale({-1, 1, 1});
        h->_rTransPoint = handTarget;
        h->_showCircle = false;

        auto play = step->Play();
        // An ASSERT, because the checks on position and alpha make sense only once the shows have
        // finished.
        ASSERT_TRUE(RunUntil([&] { return step->State() == State::Shown; }, 200));
        EXPECT_EQ(maskHole->anchoredPosition(), (Vector2{-120, 400}));
        EXPECT_NEAR(maskHole->localScale().x, 2, 1e-3f);
        EXPECT_NEAR(maskHole->localScale().y, 3, 1e-3f);
        EXPECT_TRUE(mask->_lstZtgShapes[1]->gameObject()->activeSelf());
        EXPECT_EQ(tipText->text(), "Tap the crate");
        EXPECT_EQ(tip->_rTrans->anchoredPosition(), (Vector2{60, 200}));
        EXPECT_FLOAT_EQ(tip->_rTrans->localScale().x, -1);
        EXPECT_NEAR(tipGroup->alpha(), 1, 0.01f);
        EXPECT_EQ(handRt->anchoredPosition(), (Vector2{300, 0}));
        EXPECT_FLOAT_EQ(handRt->localEulerAngles().z, 30);
        EXPECT_FLOAT_EQ(handRt->localScale().x, -1);

        step->Next();
        // The hand has no hide flag set here and goes within Next in both rounds, even while the
        // mask and tip are still being hidden.
        EXPECT_FALSE(Active(hand));
        EXPECT_EQ(step->State(), hideWithStep ? State::Hidding : State::Hiden);
        EXPECT_TRUE(Await(play));
        EXPECT_NEAR(tipGroup->alpha(), hideWithStep ? 0.f : 1.f, 0.01f);
        EXPECT_TRUE(Active(tip));  // an animated hide leaves the tip at alpha 0
        // The hole is at scale 2 while shown, so one comparison covers both rounds: above 100
        // after a hide, not above it when the mask is kept.
        EXPECT_EQ(maskHole->localScale().x > 100, hideWithStep);  // the hide opens the hole wide
    }
}

// Unlike the typewriter, a move counts towards the show, so the step becomes Shown only when the
// hand has reached its last point.
TEST_F(TutorialStepSettingTest, AMoveHoldsTheStepForItsWholeSecondDelayAndOnePass) {
    AddHand();
    TutorialStep* step = AddStep("Move");
    auto* move = AddSetting<TutorialHandMoveSetting>(step);
    // Three points make two segments of `_durSecond` each; the hand must end on the last, (100,
    // 200).
    move->_lstPoints = {Target({0, 0}), Target({100, 0}), Target({100, 200})};
    move->_delaySecond = 1;
    move->_durSecond = 0.5f;
    engine::Task<void> play;
    EXPECT_NEAR(SecondsToShown(step, play), 2.f, 0.05f);  // 1 s + 2 segments × 0.5 s
    EXPECT_TRUE(Active(hand));
    EXPECT_NEAR(handRt->anchoredPosition().x, 100, 0.5f);
    EXPECT_NEAR(handRt->anchoredPosition().y, 200, 0.5f);
    step->Next();
    EXPECT_FALSE(Active(hand));
}

TEST_F(TutorialStepSettingTest, ObjectsGoOffThenOnAndTheSkipButtonShowsAfterItsDelay) {
    AddSkip();
    for (bool isHide : {false, true}) {
        SCOPED_TRACE(isHide);
        TutorialStep* step = AddStep(isHide ? "OffAtHide" : "StaysOn");
        auto* a = Child("A")->gameObject();
        auto* b = Child("B")->gameObject();
        auto* onOff = AddSetting<TutorialOnOffObjectSetting>(step);
        onOff->_lstObjs = {a, b};
        // The 300 ms here and the 200 ms of the skip button differ so that the two waits can be
        // told apart.
        onOff->_delayMilisecond = 300;
        onOff->_isHide = isHide;
        auto* s = AddSetting<TutorialSkipSetting>(step);
        s->_skip = skip;
        s->_anchorPos = {0, 40};
        s->_milisecondDelay = 200;
        // One start time serves both measurements, and the earlier event has to be awaited first
        // because TimeWhen moves the clock on.
        const float start = Now();
        auto play = step->Play();
        EXPECT_EQ(step->State(), State::Shown);  // neither holds the step
        // Both objects were active until Play; they go off within the call and come back when the
        // delay ends.
        EXPECT_FALSE(a->activeSelf() || b->activeSelf());
        EXPECT_NEAR(TimeWhen([&] { return Active(skip); }) - start, 0.2f, 0.04f);
        // The anchor is the middle of the bottom edge, so `_anchorPos` {0, 40} puts the button 40
        // units above it.
        EXPECT_EQ(skip->_rTrans->anchorMin(), (Vector2{0.5f, 0}));
        EXPECT_EQ(skip->_rTrans->anchoredPosition(), (Vector2{0, 40}));
        EXPECT_NEAR(TimeWhen([&] { return a->activeSelf() && b->activeSelf(); }) - start, 0.3f, 0.04f);
        step->Next();
        // Hidden in both rounds, whatever the object setting's `_isHide` says, so the second round
        // can time its appearance anew.
        EXPECT_FALSE(Active(skip));
        EXPECT_EQ(a->activeSelf(), !isHide);
        EXPECT_EQ(b->activeSelf(), !isHide);
    }
}

// A hide on an element cancels a show that is still in its delay. The setting must take this as a
// normal end, or the step would fault or stay in Showing.
TEST_F(TutorialStepSettingTest, ShowsCancelledByTheirElementsEndQuietlyAndTheStepGoesOn) {
    AddAllElements();
    TutorialStep* step = AddStep("Cancelled");
    auto* target = Target({0, 0});
    AddSetting<TutorialOverlaySetting>(step)->_delaySecond = 1;
    auto* t = AddSetting<TutorialTipSetting>(step);
    t->_rTransPoint = target;
    t->_delaySecond = 1;
    auto* m = AddSetting<TutorialFocusMaskSetting>(step);
    m->_rTransPoint = target;
    m->_delaySecond = 1;
    auto* h = AddSetting<TutorialHandTouchSetting>(step);
    h->_rTransPoint = target;
    h->_delaySecond = 1;
    auto play = step->Play();
    // All four delays are 1 s, so every show is still waiting when the hides arrive.
    Frames(20);
    // What a later step's hides would do while these shows wait.
    overlay->Hide().Forget();
    tip->Hide(true).Forget();
    mask->Hide().Forget();
    hand->Hide();
    EXPECT_TRUE(RunUntil([&] { return step->State() == State::Shown; }, 120));
    EXPECT_FALSE(play.IsFaulted());
    // Runs on past the original delays, so a show that was not really cancelled would have time to
    // bring its element back.
    Frames(60);
    EXPECT_FALSE(Active(hand));
    EXPECT_FALSE(Active(tip));
    EXPECT_NEAR(overlayImg->color().a, 0, 0.01f);
}

TEST_F(TutorialStepSettingTest, MissingTargetsAreReportedAndTheStepStillShows) {
    // With every element present, only the missing targets can explain why nothing is shown.
    AddAllElements();
    TutorialStep* step = AddStep("Unwired");
    AddSetting<TutorialFocusMaskSetting>(step);
    AddSetting<TutorialTipSetting>(step);
    AddSetting<TutorialSkipSetting>(step);
    AddSetting<TutorialDoTextSetting>(step);
    // A positive wait, since zero means never advance; what is missing is `_tutStep`.
    AddSetting<TutorialAutoNextSetting>(step)->Milisecond = 100;
    AddSetting<TutorialHandMoveSetting>(step)->_lstPoints = {Target({0, 0}), nullptr};
    auto play = step->Play();
    EXPECT_EQ(step->State(), State::Shown);
    // One error for each of the six settings added above, each naming its type and the step's
    // object.
    expectedErrors = 6;
    for (const char* what : {"TutorialFocusMaskSetting Step_Unwired has no target",
                             "TutorialTipSetting Step_Unwired has no target",
                             "TutorialSkipSetting Step_Unwired has no skip button",
                             "TutorialDoTextSetting Step_Unwired has no label",
                             "TutorialAutoNextSetting Step_Unwired has no step",
                             "TutorialHandMoveSetting Step_Unwired has a missing point"})
        EXPECT_TRUE(Logged(engine::LogLevel::Error, what)) << what;
    EXPECT_FALSE(Active(hand));  // one point left: no move
}

// The button setting isn't in the step's list; it follows the state through `_step`. The button
// opens when the step is Shown, closes on the first press and opens again only at the next
// showing.
TEST_F(TutorialStepSettingTest, TheButtonCanBePressedOncePerShowingOfItsStep) {
    AddOverlay();
    TutorialStep* step = AddStep("Button");
    AddSetting<TutorialOverlaySetting>(step);  // holds the step in Showing for 0.25 s
    auto* go = engine::GameObject::Create("Btn");
    // Kept inactive while it is built, so the setting first becomes active with both its step and
    // its button assigned.
    go->SetActive(false);
    auto* btn = go->AddComponent<engine::Button>();
    auto* setting = go->AddComponent<TutorialButtonSetting>();
    setting->_step = step;
    setting->_btn = btn;
    go->SetActive(true);
    int clicks = 0;
    btn->onClick().Subscribe([&] { ++clicks; });

    // The second round shows that a press locks the button for that showing only, not for good.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto play = step->Play();
        EXPECT_EQ(step->State(), State::Showing);
        EXPECT_FALSE(btn->interactable());
        ASSERT_TRUE(RunUntil([&] { return step->State() == State::Shown; }, 60));
        EXPECT_TRUE(btn->interactable());
        btn->onClick().Invoke();
        // Checked before Next, so it's the press itself that locks the button, not the change of
        // state.
        EXPECT_FALSE(btn->interactable());
        step->Next();  // Hidding and Hiden leave it alone
        EXPECT_FALSE(btn->interactable());
        // The first play has to finish before the same step is played again.
        EXPECT_TRUE(Await(play));
    }
    EXPECT_EQ(clicks, 2);
}

}  // namespace
