// One tab of the main menu's tab bar.
#include "game/UI/Main/TabBarItem.h"

#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UITab/UIZunTab.h"
#include "game/UI/Main/TabBarGlobalManager.h"

namespace Vantor {

void TabBarItem::OnBtnClick() {
    if (auto* m = _uiManager.Get()) m->OnTabChange(_tabState);
}

void TabBarItem::Active() {
    if (_popupName == VantorPopupName::None) return;
    if (auto* tab = _uiTab.Get()) tab->OnBaseClick();
    // A popup missing from the database must not take the menu down with it.
    try {
        Orvik::UIManager::ShowPopup(engine::EnumName(_popupName));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("TabBarItem: cannot show ") + engine::EnumName(_popupName) +
                                ": " + e.what());
    }
}

void TabBarItem::InActive() {
    if (auto* popup = Orvik::UIManager::GetVisiblePopup(engine::EnumName(_popupName))) popup->Hide(false);
}

}  // namespace Vantor
