// One tab of the main menu's tab bar: its state, its selected look and the popup it shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Enums/TextKeyEnums.h"
#include "game/UI/Main/TabBarState.h"

namespace Orvik {
class UIZunTab;
}

namespace Vantor {

class TabBarGlobalManager;

class TabBarItem : public engine::Behaviour {
  public:
    TabBarItem() = default;
    TabBarItem(const TabBarItem&) = default;

    TabBarState _tabState = TabBarState::Adventure;
    engine::Ref<TabBarGlobalManager> _uiManager;
    engine::Ref<Orvik::UIZunTab> _uiTab;
    VantorPopupName _popupName = VantorPopupName::None;  // None: the tab shows nothing

    TabBarState State() const { return _tabState; }

    // Bound to the tab's button.
    void OnBtnClick();
    // With a popup: selects the tab's look and shows the popup; with None: nothing.
    void Active();
    // Hides the visible popup of this tab's name (with its animation), if any.
    void InActive();
};

}  // namespace Vantor
