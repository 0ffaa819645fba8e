// The main menu's tab bar: one active tab at a time, each showing its popup.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/Main/TabBarState.h"

namespace Vantor {

class TabBarItem;

class TabBarGlobalManager : public engine::Behaviour {
  public:
    TabBarGlobalManager() = default;
    TabBarGlobalManager(const TabBarGlobalManager&) = default;

    std::vector<engine::Ref<TabBarItem>> _lstTabs;  // set in the editor
    engine::Ref<TabBarItem> _curTab;                // the active tab; none at first

    // First tab of _lstTabs whose state is `state`, else null.
    TabBarItem* GetTab(TabBarState state) const;
    // Hides the active tab's popup, then activates the tab of `state` (also when it is the active
    // one, which shows its popup again). A state without a tab logs an error and leaves no tab active.
    void OnTabChange(TabBarState state);
};

}  // namespace Vantor
