// The back button (Escape) through the input module: it closes the topmost open popup, passes over
// popups already hiding, is held by a popup that is not closed by it, and does nothing with none open.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/input/Input.h"

using Orvik::UIManager;
using Orvik::VisibilityState;

namespace {

class BackButtonTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        input = &engine::Input::UseManualSource();
    }
    // One press of the back button, delivered at the next frame's input step.
    void PressBack() {
        input->Back();
        Frames(1);
    }
    VisibilityState State(const std::string& name) { return Popup(name)->VisibilityState; }
    int BackClicks() const {
        int n = 0;
        for (const auto& l : log_) n += l.text.rfind("OnBackClick", 0) == 0;
        return n;
    }

    engine::ManualInputSource* input = nullptr;
};

TEST_F(BackButtonTest, ClosesTheTopmostOpenPopupOnePressAtATime) {
    AddPopup("Inventory");
    AddPopup("ItemInfo");
    ShowAndSettle("Inventory");
    ShowAndSettle("ItemInfo");  // drawn above Inventory

    PressBack();
    EXPECT_EQ(State("ItemInfo"), VisibilityState::Hiding);
    EXPECT_EQ(State("Inventory"), VisibilityState::Shown);
    // A second press while the top one is still hiding goes to the popup below it.
    PressBack();
    EXPECT_EQ(State("Inventory"), VisibilityState::Hiding);
    ASSERT_GE(FramesUntil([&] { return HiddenNow("Inventory") && HiddenNow("ItemInfo"); }), 0);
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 0);

    // With nothing open a press does nothing: no popup is asked.
    log_.clear();
    PressBack();
    Seconds(0.5f);
    EXPECT_EQ(BackClicks(), 0);
    EXPECT_EQ(State("Inventory"), VisibilityState::Hidden);
    EXPECT_EQ(State("ItemInfo"), VisibilityState::Hidden);
}

TEST_F(BackButtonTest, TheDrawOrderDecidesWhichPopupIsOnTop) {
    AddPopup("Inventory");
    AddPopup("ItemInfo");
    ShowAndSettle("Inventory");
    ShowAndSettle("ItemInfo");
    // Shown again, Inventory is placed above ItemInfo although it finished its first show earlier.
    ShowAndSettle("Inventory");
    Frames(2);
    ASSERT_GT(Popup("Inventory")->transform()->GetSiblingIndex(),
              Popup("ItemInfo")->transform()->GetSiblingIndex());

    PressBack();
    EXPECT_EQ(State("Inventory"), VisibilityState::Hiding);
    EXPECT_EQ(State("ItemInfo"), VisibilityState::Shown);
}

TEST_F(BackButtonTest, APopupNotClosedByTheBackButtonKeepsThePress) {
    AddPopup("Inventory");
    AddPopup("Tutorial", PopupSpec::With([](Orvik::UIPopupController& c) { c.CloseByBackButton = false; }));
    ShowAndSettle("Inventory");
    ShowAndSettle("Tutorial");

    log_.clear();
    PressBack();
    Seconds(0.5f);
    EXPECT_EQ(BackClicks(), 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Log, "OnBackClick Tutorial"));
    EXPECT_EQ(State("Tutorial"), VisibilityState::Shown);
    EXPECT_EQ(State("Inventory"), VisibilityState::Shown);  // the press is not passed down
}

TEST_F(BackButtonTest, APopupStillOpeningIsClosedByThePress) {
    AddPopup("Inventory");
    UIManager::ShowPopup("Inventory");
    Frames(2);
    ASSERT_EQ(State("Inventory"), VisibilityState::Showing);
    PressBack();
    EXPECT_EQ(State("Inventory"), VisibilityState::Hiding);
    ASSERT_GE(FramesUntil([&] { return HiddenNow("Inventory"); }), 0);
}

}  // namespace
