// One tutorial step: its state events, the settings run side by side, and when Next acts.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/time/Time.h"

using namespace tutorialtest;

using Lines = std::vector<std::string>;

TEST_F(TutorialTest, StatesFollowTheSettingsAndNextActsOnlyWhenShown) {
    auto* other = AddStep("Other", "");
    auto* step = AddStep("S", "");
    AddSetting(step, "fade", 0.5, 0.25);
    AddSetting(step, "mask", 1.0, -1);
    float shownAt = -1, hidenAt = -1;
    step->OnStateChange.Subscribe([&](TutorialStepState s) {
        if (s == TutorialStepState::Shown) shownAt = engine::Time::time();
        if (s == TutorialStepState::Hiden) hidenAt = engine::Time::time();
    });
    other->_zunToggle->Show();

    const float start = engine::Time::time();
    engine::Task<void> play = manager->Play("S");
    // Both shows started at once; the toggle group switched to this step.
    EXPECT_EQ(Journal(), (Lines{"S=Showing", "fade:show", "mask:show"}));
    EXPECT_TRUE(Visible(step));
    EXPECT_FALSE(Visible(other));

    ASSERT_TRUE(RunUntil([&] { return engine::Time::time() - start > 0.6f; }));
    step->Next();  // still showing: ignored
    EXPECT_EQ(step->State(), TutorialStepState::Showing);
    ASSERT_TRUE(RunUntil([&] { return step->State() == TutorialStepState::Shown; }));
    EXPECT_GE(shownAt - start, 1.0f - 1e-4f);  // the slower setting, not the sum
    EXPECT_LE(shownAt - start, 1.0f + 2.f / 60.f);

    Frames(300);  // a shown step waits for Next however long it takes
    EXPECT_EQ(step->State(), TutorialStepState::Shown);
    EXPECT_FALSE(play.IsCompleted());

    const float nextAt = engine::Time::time();
    step->Next();
    EXPECT_EQ(step->State(), TutorialStepState::Hidding);
    step->Next();  // during the hide: ignored
    ASSERT_TRUE(RunUntil([&] { return play.IsCompleted(); }));
    EXPECT_GE(hidenAt - nextAt, 0.25f - 1e-4f);
    EXPECT_LE(hidenAt - nextAt, 0.25f + 2.f / 60.f);
    EXPECT_FALSE(Visible(step));
    EXPECT_EQ(group->Current(), step->_zunToggle.Get());  // hidden, still the group's current member
    // Every listener saw State() already holding the new value (no "(State ...)" suffix).
    EXPECT_EQ(Journal(), (Lines{"S=Showing", "fade:show", "mask:show", "S=Shown", "S=Hidding", "fade:hide",
                                "mask:hide", "S=Hiden"}));
}

TEST_F(TutorialTest, StepWithoutSettingsShowsAndHidesWithinTheCall) {
    auto* step = AddStep("S", "");
    engine::Task<void> play = step->Play();
    EXPECT_EQ(step->State(), TutorialStepState::Shown);
    EXPECT_TRUE(step->CanNext());
    step->Next();
    EXPECT_EQ(step->State(), TutorialStepState::Hiden);
    EXPECT_FALSE(step->CanNext());
    step->Next();  // hidden: ignored
    EXPECT_EQ(Journal(), (Lines{"S=Showing", "S=Shown", "S=Hidding", "S=Hiden"}));
    Frames(1);  // Play looks at the state once a frame
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

TEST_F(TutorialTest, NextFromAShownListenerEndsTheChainWithoutAFrame) {
    auto* step = AddStep("S", "");
    AddSetting(step, "instant");
    step->OnStateChange.Subscribe([&](TutorialStepState s) {
        if (s == TutorialStepState::Shown) step->Next();
    });
    engine::Task<void> play = manager->Play("S");
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(manager->CurrentStep(), nullptr);
    EXPECT_EQ(Journal(),
              (Lines{"S=Showing", "instant:show", "S=Shown", "S=Hidding", "instant:hide", "S=Hiden"}));
}
