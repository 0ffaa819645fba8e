// UIButton gestures routed from pointer events: click, double click, long click, rests and re-enable.
#include <gtest/gtest.h>

#include <stdexcept>

#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"

using namespace Orvik;

// Sends pointer events through an event system to a button and records, in order, the gestures it
// reports on its static action event. SetUp builds the scene, restores the button's defaults and
// subscribes; each test then enables the behaviours it needs, since a disabled one reports
// nothing. Gestures depend on time as well as on events, so the tests put measured waits between
// presses and compare the recorded names. Some tests skip the pointer and call the button's
// Execute methods directly.
class UIButtonTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* go = Element("Btn", {200, 100});
        go->AddComponent<engine::Image>();
        engineButton = go->AddComponent<engine::Button>();
        button = go->AddComponent<UIButton>();
        button->Reset();  // authoring defaults
        sub = UIButton::OnUIButtonAction().Subscribe(
            [this](UIButton*, UIButtonBehaviorType t) { fired.push_back(engine::EnumName(t)); });
        // Brings the layout up to date before the first pointer event has to find the button by
        // position.
        engine::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        // The event is static and outlives the fixture, while the handler captures this. Left
        // subscribed, it would write into a destroyed object when a later test clicks.
        UIButton::OnUIButtonAction().Unsubscribe(sub);
        UITest::TearDown();
    }
    void Pointer(engine::PointerPhase phase) {
        engine::PointerEvent e;
        e.phase = phase;
        // The point has to lie inside the 200 by 100 button, or no gesture would reach it.
        e.position = {540, 960};
        e.pressed = phase == engine::PointerPhase::Down;
        events->ProcessPointerEvent(e);
    }
    void Click() {
        Pointer(engine::PointerPhase::Down);
        Pointer(engine::PointerPhase::Up);
    }

    engine::EventSystem* events = nullptr;
    engine::Button* engineButton = nullptr;
    UIButton* button = nullptr;
    engine::Subscription sub;
    std::vector<std::string> fired;
};

TEST_F(UIButtonTest, DoubleClickWindowOnUnscaledTime) {
    button->OnClick.Enabled = true;
    button->OnDoubleClick.Enabled = true;
    engine::Time::SetTimeScale(0);  // gesture timers ignore the time scale
    struct Case {
        float gap;
        std::vector<std::string> expected;
    };
    // Both clicks report OnClick in either case. The second also completes a double click after a
    // gap of 0.15 s but not after 0.3 s, so the window ends somewhere between.
    for (const Case& k :
         {Case{0.15f, {"OnClick", "OnClick", "OnDoubleClick"}}, Case{0.3f, {"OnClick", "OnClick"}}}) {
        fired.clear();
        Click();
        Seconds(k.gap);
        Click();
        // Long enough that the next case's first click cannot pair up with this one.
        Seconds(0.5f);
        EXPECT_EQ(fired, k.expected) << k.gap;
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(UIButtonTest, LongClickFiresWhileHeldAndSwallowsTheClick) {
    button->OnClick.Enabled = true;
    button->OnLongClick.Enabled = true;
    Pointer(engine::PointerPhase::Down);
    // The press is held for 0.9 s without a report and for 1.1 s with one, so the long click falls
    // in between, while the pointer is still down.
    Seconds(0.9f);
    EXPECT_TRUE(fired.empty());
    Seconds(0.2f);
    EXPECT_EQ(fired, (std::vector<std::string>{"OnLongClick"}));
    Pointer(engine::PointerPhase::Up);  // the click of this press is swallowed
    Seconds(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"OnLongClick"}));

    fired.clear();
    Pointer(engine::PointerPhase::Down);
    Seconds(0.5f);
    Pointer(engine::PointerPhase::Up);
    // The release at 0.5 s ends the press. Waiting past the long-click time shows that its timer
    // was cancelled and does not fire late.
    Seconds(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"OnClick"}));
}

TEST_F(UIButtonTest, NoMultipleClicksDisablesBetweenClicks) {
    button->OnClick.Enabled = true;
    button->AllowMultipleClicks = false;
    Click();
    EXPECT_FALSE(button->Interactable());
    // The second click comes 0.05 s after the first and is ignored. After 0.15 s in all the button
    // accepts clicks again.
    Seconds(0.05f);
    Click();
    EXPECT_EQ(fired.size(), 1u);
    Seconds(0.1f);
    EXPECT_TRUE(button->Interactable());
    Click();
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(UIButtonTest, DisabledBehaviourOrButtonDoesNothing) {
    int calls = 0;
    button->OnClick.OnTrigger.SetAction([&](engine::GameObject*) { ++calls; });
    Click();  // behaviour disabled
    button->OnClick.Enabled = true;
    engineButton->SetInteractable(false);
    Click();
    // Calling the method directly does not get round the check: a button that is not interactable
    // ignores it as well.
    button->ExecuteClick();
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sounds.empty());
    engineButton->SetInteractable(true);
    button->ExecuteClick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"button"}));
}

TEST_F(UIButtonTest, EnterRestsForItsInterval) {
    button->OnPointerEnterBehavior.Enabled = true;
    button->ExecutePointerEnter();
    EXPECT_FALSE(button->OnPointerEnterBehavior.Ready);
    // This would report a second enter, but the behaviour is still resting after the first, so
    // only one is recorded.
    Pointer(engine::PointerPhase::Move);  // enter while resting: ignored
    Seconds(0.45f);
    EXPECT_TRUE(button->OnPointerEnterBehavior.Ready);
    EXPECT_EQ(fired, (std::vector<std::string>{"OnPointerEnter"}));
}

TEST_F(UIButtonTest, PunchReturnsToStartAndBehaviorEnabledChecksRange) {
    button->OnClick.Enabled = true;
    button->OnClick.PunchAnimation->Scale.Enabled = true;
    button->OnClick.PunchAnimation->Scale.By = {0.2f, 0.2f, 0};
    button->OnClick.PunchAnimation->Scale.Duration = 0.2f;
    button->ExecuteClick();
    // Halfway through the 0.2 s punch the scale is away from 1; by 0.4 s it has returned.
    Seconds(0.1f);
    EXPECT_NE(button->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    Seconds(0.3f);
    EXPECT_NEAR(button->transform()->localScale().x, 1, 1e-3);
    EXPECT_TRUE(button->BehaviorEnabled(UIButtonBehaviorType::OnClick));
    // A value outside the enum throws instead of reading as disabled, so callers must pass a real
    // behaviour type.
    EXPECT_THROW(button->BehaviorEnabled(static_cast<UIButtonBehaviorType>(7)), std::out_of_range);
}
