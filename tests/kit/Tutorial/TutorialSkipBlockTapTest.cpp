// TutorialSkip and TutorialBlockTap: the skip button's corner, delayed showing and tap; the blocker's
// whole-second hold.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "kit/Tutorial/Basic/TutorialBlockTap.h"
#include "kit/Tutorial/Basic/TutorialSkip.h"
#include "kit/Tutorial/TutorialElementFixture.h"
#include "kit/Tutorial/TutorialFixture.h"

namespace {

using Tarnel::TutorialBlockTap;
using Tarnel::TutorialSkip;

// A step that counts its skips.
class SkippableStep : public Tarnel::TutorialStep {
  public:
    int skips = 0;
    // Counts without calling the base method, so a skip does not end the step and the same chain
    // can take a second tap.
    void Skip() override { ++skips; }
};

class TutorialSkipTest : public tutorialtest::TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        // Created with a RectTransform as its transform, which is what makes the static_cast on
        // the next line valid.
        auto* go = engine::GameObject::Create<engine::RectTransform>("Skip");
        button = static_cast<engine::RectTransform*>(go->transform());
        skip = go->AddComponent<TutorialSkip>();
        skip->_rTrans = button;
        go->SetActive(false);
    }
    bool Active() const { return button->gameObject()->activeSelf(); }

    engine::RectTransform* button = nullptr;
    TutorialSkip* skip = nullptr;
};

TEST_F(TutorialSkipTest, ShowAnchorsTheButtonAtTheCornerAndADelayedShowOutlivesAHide) {
    // The arguments are the corner code, the offset, the delay in milliseconds and whether a
    // successful tap hides the button. As the checks show, code 7 is the bottom centre and code 2
    // the top right. Both anchors get the same point, so the offset is measured from there.
    skip->Show(7, {0, 0}, 0, true);
    EXPECT_TRUE(Active());
    EXPECT_EQ(button->anchorMin(), (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(button->anchorMax(), (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(button->anchoredPosition(), (engine::Vector2{0, 0}));

    skip->Hide();
    // Taken before Show, so the 0.5 s measured below covers the whole 500 ms delay, including the
    // six frames before the hide.
    const float start = engine::Time::time();
    skip->Show(2, {-40, -60}, 500, false);
    EXPECT_FALSE(Active());
    Frames(6);
    skip->Hide();  // does not stop the pending activation
    ASSERT_TRUE(RunUntil([&] { return Active(); }, 120));
    EXPECT_NEAR(engine::Time::time() - start, 0.5f, 0.02f);
    EXPECT_EQ(button->anchorMin(), (engine::Vector2{1, 1}));
    EXPECT_EQ(button->anchoredPosition(), (engine::Vector2{-40, -60}));
}

TEST_F(TutorialSkipTest, ATapSkipsTheCurrentStepAndDoesNothingWithoutAChain) {
    skip->Show(0, {0, 0}, 0, true);
    // The button was shown with hiding on tap enabled, yet it stays: the hide applies when a
    // current step was there to skip.
    skip->OnButtonClick();  // no chain runs
    EXPECT_TRUE(Active());

    // Built by hand because the step has to be a SkippableStep. It has no settings, so Play brings
    // it to Shown within the call, and it must be in ListSteps for Play to find its id.
    auto* go = engine::GameObject::Create("Step_A", group->transform());
    go->SetActive(false);
    auto* toggle = go->AddComponent<Orvik::ZunToggle>();
    toggle->group = group;
    auto* step = go->AddComponent<SkippableStep>();
    step->_step = "A";
    step->_zunToggle = toggle;
    manager->ListSteps.push_back(step);
    auto play = manager->Play("A");
    ASSERT_EQ(manager->CurrentStep(), step);
    skip->OnButtonClick();
    EXPECT_EQ(step->skips, 1);
    EXPECT_FALSE(Active());  // inactive after click

    // With the last flag off the button survives a tap that did skip something.
    skip->Show(0, {0, 0}, 0, false);
    skip->OnButtonClick();
    EXPECT_EQ(step->skips, 2);
    EXPECT_TRUE(Active());
    // The counted skips ended nothing, so the chain needs a real Next to finish before the test
    // returns.
    step->Next();
    EXPECT_TRUE(RunUntil([&] { return play.IsCompleted(); }));
}

// The image is on a different object from the component, so switching the blocker off does not
// deactivate the component that times it.
class TutorialBlockTapTest : public tutorialtest::TutorialElementTest {
  protected:
    void SetUp() override {
        TutorialElementTest::SetUp();
        auto* imgRt = Child("Blocker");
        img = imgRt->gameObject()->AddComponent<engine::Image>();
        imgRt->gameObject()->SetActive(false);
        block = Child("BlockTap")->gameObject()->AddComponent<TutorialBlockTap>();
        block->_imgBlockTap = img;
    }
    bool Blocking() const { return img->gameObject()->activeSelf(); }

    engine::Image* img = nullptr;
    TutorialBlockTap* block = nullptr;
};

// The duration is cut to whole seconds: 1.5 holds for 1 s, 0.9 for none, and -3 counts as zero.
// Even a zero hold blocks from the call until a frame has run.
TEST_F(TutorialBlockTapTest, BlocksForTheWholeSecondsOfItsDurationAndIgnoresAShowWhileShown) {
    struct Case {
        float duration;
        float heldSeconds;
    } const cases[] = {{1.5f, 1.f}, {0.9f, 0.f}, {2.f, 2.f}, {-3.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        // From the second case on, this also shows that the component can be used again after a
        // finished hold.
        EXPECT_EQ(block->GetState(), TutorialBlockTap::State::Hidden);
        const float start = Now();
        block->Show(c.duration);
        EXPECT_TRUE(Blocking());
        EXPECT_EQ(block->GetState(), TutorialBlockTap::State::Shown);
        // If this call were accepted, the hold would stretch toward 5 s and miss the expected end
        // time.
        block->Show(5);  // ignored while shown
        const float endAt = TimeWhen([&] { return !Blocking(); }, 400);
        // 0 s ends at the next frame update.
        EXPECT_NEAR(endAt - start, c.heldSeconds, 0.02f);
        EXPECT_EQ(block->GetState(), TutorialBlockTap::State::Hidden);
    }
}

}  // namespace
