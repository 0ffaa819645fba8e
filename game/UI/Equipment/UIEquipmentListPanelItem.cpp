// One cell of a row of the unequipped-items grid.
#include "game/UI/Equipment/UIEquipmentListPanelItem.h"

#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "game/UI/Equipment/UIEquipmentPopup.h"

namespace Vantor {

// Shows one unworn item and opens its details on a tap, handing the details popup a callback that
// refreshes the equipment popup after a change.
void UIEquipmentListPanelItem::Setup(const EquipItemInfo& info) {
    _hasItem = true;
    if (_uiItem) _uiItem->Setup(info);
}

void UIEquipmentListPanelItem::OnBtnClick() {
    // Clear leaves the previous item inside _uiItem, so _hasItem has to be checked before Info is
    // used.
    if (!_hasItem || !_uiItem) return;
    UIEquipmentItemInfoPopup::Param p;
    p.Info = _uiItem->Info();
    if (_uiPopup)
        p.OnChange = [popup = engine::Ref<UIEquipmentPopup>(_uiPopup)] {
            if (popup) popup->Refresh();
        };
    Orvik::UIManager::ShowPopup<UIEquipmentItemInfoPopup>(std::move(p));
}

}  // namespace Vantor
