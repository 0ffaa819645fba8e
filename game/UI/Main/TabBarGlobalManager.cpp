// The main menu's tab bar.
#include "game/UI/Main/TabBarGlobalManager.h"

#include "engine/platform/Log.h"
#include "game/UI/Main/TabBarItem.h"

namespace Vantor {

// Switches tabs by closing the current one, looking up the new one by state and activating it;
// empty entries in the list are skipped.
TabBarItem* TabBarGlobalManager::GetTab(TabBarState state) const {
    for (const auto& t : _lstTabs)
        if (auto* tab = t.Get(); tab && tab->State() == state) return tab;
    return nullptr;
}

void TabBarGlobalManager::OnTabChange(TabBarState state) {
    if (auto* cur = _curTab.Get()) cur->InActive();
    // A failed lookup is stored as well, so the next change finds no tab to close.
    _curTab = GetTab(state);
    if (auto* cur = _curTab.Get())
        cur->Active();
    else
        engine::Debug::LogError("TabBarGlobalManager: no tab for " + engine::EnumName(state));
}

}  // namespace Vantor
