// The "demo_widgets" gallery page: every button does what its label says, with no error lines.
#include <gtest/gtest.h>

#include <string>

#include "app/DemoPages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "kit/Util/Utils/UI/TweenEffect/UILongPressEventTrigger.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;

// Presses the widget page's buttons in a headless run and checks the labels, active flags and log
// after a set number of frames. Each test starts from a freshly loaded page, and paths are
// resolved below the Canvas object. One test lets the animations finish, the other leaves the page
// while they run and then returns to it.
class DemoWidgetsTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        app::RegisterDemoWidgets();
        engine::SceneManager::LoadScene("demo_widgets");
        Frames(2);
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
    void Press(const std::string& name) {
        auto* t = Find(name);
        ASSERT_NE(t, nullptr) << name;
        t->GetComponent<engine::Button>()->Press();
    }
    void Wait(int frames) { Frames(frames); }
};

TEST_F(DemoWidgetsTest, RewardsLandOnTheirCountersAndBadgesTabsAndLongPressRespond) {
    EXPECT_EQ(TextAt("HudBar/HudGold/Count"), "1,250");
    Press("Collect");
    Wait(10);
    // The counter changes when the reward arrives, not when the button is pressed, so ten frames
    // later it still has the old amount.
    EXPECT_EQ(TextAt("HudBar/HudGold/Count"), "1,250");  // still flying
    Wait(120);
    // The collected reward adds 150: 1,250 + 150 = 1,400.
    EXPECT_EQ(TextAt("HudBar/HudGold/Count"), "1,400");
    Press("Spend");
    EXPECT_EQ(TextAt("HudBar/HudGem/Count"), "75");
    // Pressed in one go with no frames in between, so the effects overlap; their outcome is
    // checked only through the log counts at the end.
    for (const char* b : {"FlyUp", "ScaleUp", "FlyMany", "SendToHud", "FadeBtn", "PunchBtn", "ShakeBtn",
                          "WobbleBtn", "JitterBtn", "SlideLeft", "SlideRight", "SlideOut"})
        Press(b);
    Wait(180);

    EXPECT_EQ(TextAt("Shop/Badge/Number"), "2");
    Press("NewOffer");
    EXPECT_EQ(TextAt("Shop/Badge/Number"), "3");
    // Three reads take the badge from 3 to 0, and at zero the whole badge object is hidden instead
    // of showing a 0.
    Press("ReadOffer");
    Press("ReadOffer");
    Press("ReadOffer");
    EXPECT_FALSE(Find("Shop/Badge")->gameObject()->activeSelf());

    EXPECT_EQ(TextAt("StoreTabs/Current"), "OnTabShow: Camp");
    Press("StoreTabs/Store");
    EXPECT_EQ(TextAt("StoreTabs/Current"), "OnTabShow: Store");
    // Both pages are checked, since a switch must hide the old page as well as show the new one.
    EXPECT_TRUE(Find("StoreTabs/Pages/PageStore")->gameObject()->activeSelf());
    EXPECT_FALSE(Find("StoreTabs/Pages/PageCamp")->gameObject()->activeSelf());

    auto* hold = Find("HoldBtn")->GetComponent<Tarnel::UILongPressEventTrigger>();
    engine::PointerEventData ev;
    hold->OnPointerDown(ev);
    // Simulated frames last 1/60 s, so the pointer is held for 1.25 s, and that hold must count
    // once, not repeatedly.
    Wait(75);
    hold->OnPointerUp(ev);
    EXPECT_EQ(TextAt("HoldCount"), "Long presses: 1");

    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
    EXPECT_EQ(CountLogged(engine::LogLevel::Warning), 0);
}

TEST_F(DemoWidgetsTest, LeavingThePageMidFlightEndsEveryAnimationQuietly) {
    for (const char* b :
         {"Collect", "Spend", "FlyUp", "ScaleUp", "FlyMany", "SendToHud", "FadeBtn", "WobbleBtn"})
        Press(b);
    // Long enough for the animations to be under way, short enough that the scene change
    // interrupts them.
    Wait(20);
    engine::SceneManager::Register("empty", [](engine::Scene&) { GameObject::Create("Nothing"); });
    engine::SceneManager::LoadScene("empty");
    // Gives leftover tweens and waits 2.5 simulated seconds to run on after their targets are
    // gone; an error logged by one of them fails the test.
    Wait(150);
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
    // Back again: the page starts from its own state.
    engine::SceneManager::LoadScene("demo_widgets");
    Wait(2);
    // The interrupted collect must not carry over into the reloaded page, so the counter is back
    // at its starting amount.
    EXPECT_EQ(TextAt("HudBar/HudGold/Count"), "1,250");
}

}  // namespace
