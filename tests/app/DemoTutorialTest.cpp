// The "demo_tutorial" gallery page: the drill plays through its four steps, the crate runs its stored
// script, the skip button jumps to the end, the replay puts the storeroom back, and leaving the page
// mid-drill ends quietly.
#include <gtest/gtest.h>

#include <string>

#include "app/DemoPages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogue.h"
#include "kit/Tutorial/Basic/TutorialManager.h"
#include "kit/Tutorial/Basic/TutorialSkip.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;
using Tarnel::TutorialManager;
using Tarnel::TutorialStepState;

class DemoTutorialTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        app::RegisterDemoTutorial();
        engine::SceneManager::LoadScene("demo_tutorial");
        Frames(2);
    }
    void TearDown() override {
        EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
        for (const auto& l : log_)
            if (l.level >= engine::LogLevel::Warning) ADD_FAILURE() << l.text;
        HeadlessTest::TearDown();
    }
    static engine::Transform* Find(const std::string& path) {
        auto* canvas = GameObject::Find("Canvas");
        return canvas ? canvas->transform()->Find(path) : nullptr;
    }
    static std::string TextAt(const std::string& path) {
        auto* t = Find(path);
        auto* text = t ? t->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static std::string Current() {
        auto* m = TutorialManager::IsInstanceValid() ? TutorialManager::Instance() : nullptr;
        auto* s = m ? m->CurrentStep() : nullptr;
        return s ? s->Step() : "";
    }
    bool WaitShown(const std::string& id) {
        return RunUntil(
            [&] {
                auto* s = TutorialManager::Instance()->CurrentStep();
                return s && s->Step() == id && s->State() == TutorialStepState::Shown;
            },
            1200);
    }
    // Reads the three messages through: each finished at once, then next.
    void ReadDialogue() {
        auto* box = engine::FindObjectOfType<Tarnel::TutorialDialogue>();
        ASSERT_NE(box, nullptr);
        for (int i = 0; i < 3; ++i) {
            Frames(10);
            box->OnBtnQuickSpeakClick();
            box->OnBtnNextClick();
        }
    }
    static void Press(const std::string& path) {
        auto* t = Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->GetComponent<engine::Button>()->Press();
    }
    static engine::Vector2 At(const std::string& path) {
        return engine::RectTransform::Of(Find(path))->anchoredPosition();
    }
    static bool Active(const std::string& path) {
        auto* t = Find(path);
        return t && t->gameObject()->activeSelf();
    }
};

TEST_F(DemoTutorialTest, TheDrillPlaysThroughItsStepsAndTheCrateRunsItsStoredScript) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(WaitShown("Drill_Welcome"));
        ReadDialogue();
        ASSERT_TRUE(WaitShown("Drill_Crate"));
        EXPECT_FALSE(Active("Page/Storeroom/Food"));
        Press("DrillSteps/Step_Drill_Crate/View/Tap");
        // Read back from its stored text: the lid comes off and the supplies land on the shelf.
        ASSERT_TRUE(WaitShown("Drill_Carry"));
        EXPECT_EQ(At("Page/Storeroom/Lid"), (engine::Vector2{10, -230}));
        EXPECT_EQ(At("Page/Storeroom/Food"), (engine::Vector2{50, 240}));
        EXPECT_EQ(At("Page/Storeroom/Ammo"), (engine::Vector2{170, 240}));
        EXPECT_EQ(At("Page/Storeroom/Bandage"), (engine::Vector2{290, 240}));
        EXPECT_EQ(TextAt("Page/Status"), "Food, ammo and bandages: all accounted for.");
        // Auto-next carries the drill to its end; then the replay is offered.
        ASSERT_TRUE(WaitShown("Drill_Done"));
        EXPECT_TRUE(RunUntil([] { return Current().empty(); }, 600));
        Frames(2);
        ASSERT_TRUE(Active("Page/BtnReplay"));
        Press("Page/BtnReplay");
        EXPECT_FALSE(Active("Page/Storeroom/Food"));  // put back in the crate
        EXPECT_EQ(At("Page/Storeroom/Lid"), (engine::Vector2{-220, -68}));
    }
}

TEST_F(DemoTutorialTest, SkipJumpsToTheLastStepAndLeavingMidDrillEndsQuietly) {
    ASSERT_TRUE(WaitShown("Drill_Welcome"));
    ReadDialogue();
    ASSERT_TRUE(WaitShown("Drill_Crate"));
    ASSERT_TRUE(RunUntil([] { return Active("TutorialElements/TutorialSkip"); }, 120));
    engine::FindObjectOfType<Tarnel::TutorialSkip>()->OnButtonClick();
    ASSERT_TRUE(WaitShown("Drill_Done"));
    EXPECT_FALSE(Active("Page/Storeroom/Food"));  // the crate was never opened

    // Again, and away while the crate's script runs.
    EXPECT_TRUE(RunUntil([] { return Current().empty(); }, 600));
    Frames(2);
    Press("Page/BtnReplay");
    ASSERT_TRUE(WaitShown("Drill_Welcome"));
    ReadDialogue();
    ASSERT_TRUE(WaitShown("Drill_Crate"));
    Press("DrillSteps/Step_Drill_Crate/View/Tap");
    Frames(20);
    app::RegisterDemoWidgets();
    engine::SceneManager::LoadScene("demo_widgets");
    Frames(120);
}

}  // namespace
