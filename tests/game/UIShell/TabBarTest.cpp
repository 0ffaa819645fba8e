// The menu shell's tab bar and singleton, built by the shell template: switching, re-selecting,
// the None tab, taps at the tabs' places, and the currency container hidden at creation.
#include <string>

#include "ShellFixture.h"
#include "engine/ui/Button.h"
#include "framework/UI/Scripts/UITab/UIZunTab.h"
#include "game/Notification/NotiMenuEquipment.h"
#include "game/Notification/NotiTalent.h"
#include "game/Scenes/MainMenuShell.h"
#include "game/UI/Main/TabBarGlobalManager.h"
#include "game/UI/Main/TabBarItem.h"
#include "game/UI/Main/UIVantorGlobal.h"

using namespace Vantor;

namespace shelltest {
namespace {

class TabBarTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell = BuildMainMenuShell(canvas, world);
        bar = shell.TabBar.Get();
        ASSERT_NE(bar, nullptr);
    }
    TabBarItem* Tab(TabBarState s) const { return bar->GetTab(s); }
    bool Selected(TabBarState s) const { return Tab(s)->_uiTab->IsCurrentTab(); }
    // Switches and lets the show and hide animations finish.
    void Switch(TabBarState s) {
        bar->OnTabChange(s);
        Seconds(1);
    }

    MainMenuShell shell;
    TabBarGlobalManager* bar = nullptr;
};

TEST_F(TabBarTest, BuiltTabsInOrderWithTheirPopupsAndBadges) {
    struct Row {
        TabBarState state;
        VantorPopupName popup;
    };
    const Row rows[] = {{TabBarState::Adventure, VantorPopupName::Adventure},
                        {TabBarState::Equip, VantorPopupName::Equipment},
                        {TabBarState::Talents, VantorPopupName::Talent},
                        {TabBarState::Shop, VantorPopupName::None}};
    ASSERT_EQ(bar->_lstTabs.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* t = bar->_lstTabs[i].Get();
        EXPECT_EQ(t->State(), rows[i].state);
        EXPECT_EQ(t->_popupName, rows[i].popup);
        EXPECT_EQ(t->_uiManager.Get(), bar);
        EXPECT_FALSE(t->_uiTab->IsCurrentTab());  // no tab is active before the scene start picks one
    }
    EXPECT_EQ(bar->_curTab.Get(), nullptr);
    auto* equipBadge = Tab(TabBarState::Equip)->gameObject()->GetComponentInChildren<NotiMenuEquipment>(true);
    auto* talentBadge = Tab(TabBarState::Talents)->gameObject()->GetComponentInChildren<NotiTalent>(true);
    ASSERT_NE(equipBadge, nullptr);
    ASSERT_NE(talentBadge, nullptr);
    EXPECT_NE(equipBadge->_objIcon.Get(), nullptr);
    EXPECT_NE(talentBadge->_objIcon.Get(), nullptr);
    EXPECT_NE(engine::GameObject::Find("Soon"), nullptr);
}

TEST_F(TabBarTest, SwitchingHidesTheOldPopupAndShowsTheNew) {
    Switch(TabBarState::Adventure);
    EXPECT_TRUE(Shown("Adventure"));
    EXPECT_TRUE(Selected(TabBarState::Adventure));

    Switch(TabBarState::Equip);
    EXPECT_TRUE(HiddenOrAbsent("Adventure"));
    EXPECT_TRUE(Shown("Equipment"));
    EXPECT_TRUE(Selected(TabBarState::Equip));
    EXPECT_FALSE(Selected(TabBarState::Adventure));
    EXPECT_EQ(bar->_curTab.Get(), Tab(TabBarState::Equip));

    Switch(TabBarState::Talents);
    EXPECT_TRUE(HiddenOrAbsent("Equipment"));
    EXPECT_TRUE(Shown("Talent"));
}

TEST_F(TabBarTest, ReselectingTheActiveTabHidesAndShowsItsPopupAgain) {
    Switch(TabBarState::Equip);
    auto* popup = Popup("Equipment");
    ASSERT_NE(popup, nullptr);
    const int showing = popup->showing, hiding = popup->hiding;
    Switch(TabBarState::Equip);
    EXPECT_EQ(popup->hiding, hiding + 1);
    EXPECT_EQ(popup->showing, showing + 1);
    EXPECT_TRUE(Shown("Equipment"));
    EXPECT_TRUE(Selected(TabBarState::Equip));
}

TEST_F(TabBarTest, NoneTabHidesTheOldPopupAndKeepsTheLook) {
    Switch(TabBarState::Talents);
    Switch(TabBarState::Shop);
    EXPECT_TRUE(HiddenOrAbsent("Talent"));
    EXPECT_EQ(bar->_curTab.Get(), Tab(TabBarState::Shop));
    EXPECT_TRUE(Selected(TabBarState::Talents));  // the look stays with the last tab that had a popup
    EXPECT_FALSE(Selected(TabBarState::Shop));
    EXPECT_EQ(popups->GetPopup("None"), nullptr);

    Switch(TabBarState::Adventure);  // leaving the None tab hides nothing and shows the new one
    EXPECT_TRUE(Shown("Adventure"));
    EXPECT_TRUE(Selected(TabBarState::Adventure));
    EXPECT_FALSE(Selected(TabBarState::Talents));
}

TEST_F(TabBarTest, TapsAtTheTabPlacesSwitch) {
    // Tabs centred at x = -405, -135, 135, 405 and y = -850 of the centred canvas; pixels are canvas
    // units here, origin at the bottom-left.
    struct Tap {
        float x;
        const char* popup;
    };
    for (const Tap& t : {Tap{-405, "Adventure"}, Tap{-135, "Equipment"}, Tap{135, "Talent"}}) {
        SCOPED_TRACE(t.popup);
        const engine::Vector2 at{540 + t.x, 960 - 850};
        Pointer(engine::PointerPhase::Down, at);
        Pointer(engine::PointerPhase::Up, at);
        Seconds(1);
        EXPECT_TRUE(Shown(t.popup));
    }
    // A tap on the selected tab does nothing: its button is not interactable while selected.
    auto* talent = Popup("Talent");
    const int hiding = talent->hiding;
    Pointer(engine::PointerPhase::Down, {540 + 135, 110});
    Pointer(engine::PointerPhase::Up, {540 + 135, 110});
    Seconds(1);
    EXPECT_EQ(talent->hiding, hiding);
}

TEST_F(TabBarTest, StateWithoutATabIsReportedAndLeavesNoTabActive) {
    Switch(TabBarState::Adventure);
    bar->_lstTabs.pop_back();  // no Shop tab
    Switch(TabBarState::Shop);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "TabBarGlobalManager: no tab for Shop"));
    EXPECT_TRUE(HiddenOrAbsent("Adventure"));
    EXPECT_EQ(bar->_curTab.Get(), nullptr);
    Switch(TabBarState::Equip);
    EXPECT_TRUE(Shown("Equipment"));
}

TEST_F(TabBarTest, GlobalHoldsTheBarAndHidesTheContainerAtCreation) {
    auto* global = UIVantorGlobal::Instance();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->_uiMainMenu.Get(), bar);
    ASSERT_NE(shell.CurrencyContainer.Get(), nullptr);
    EXPECT_EQ(global->ObjCurrencyContainer.Get(), shell.CurrencyContainer.Get());
    EXPECT_FALSE(shell.CurrencyContainer->activeSelf());

    // A second one loses its component but still hides its own container.
    auto* other = engine::GameObject::Create("Container2");
    auto* go = engine::GameObject::Create("Global2");
    go->SetActive(false);
    go->AddComponent<UIVantorGlobal>()->ObjCurrencyContainer = other;
    go->SetActive(true);
    Frames(1);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Already has intsance of Vantor.UIVantorGlobal"));
    EXPECT_EQ(UIVantorGlobal::Instance(), global);
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(go->GetComponent<UIVantorGlobal>(), nullptr);
}

}  // namespace
}  // namespace shelltest
