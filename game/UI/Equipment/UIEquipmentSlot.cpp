// One of the six equipment slots around the hero.
#include "game/UI/Equipment/UIEquipmentSlot.h"

#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "game/UI/Equipment/UIEquipmentPopup.h"

namespace Vantor {

// Shows the worn item's cell or hides it, and remembers which, so that a click opens the item info
// only for a filled slot.
void UIEquipmentSlot::Setup(const std::optional<EquipItemInfo>& info) {
    _hasItem = info.has_value();
    if (!_uiItem) return;
    _uiItem->gameObject()->SetActive(_hasItem);
    if (_hasItem) _uiItem->Setup(*info);
}

void UIEquipmentSlot::OnBtnClick() {
    if (!_hasItem || !_uiItem) return;
    UIEquipmentItemInfoPopup::Param p;
    p.Info = _uiItem->Info();
    // The callback holds a Ref to the popup, not to this slot, and tests it again when it runs,
    // because the popup may be gone by then.
    if (_uiPopup)
        p.OnChange = [popup = engine::Ref<UIEquipmentPopup>(_uiPopup)] {
            if (popup) popup->Refresh();
        };
    Orvik::UIManager::ShowPopup<UIEquipmentItemInfoPopup>(std::move(p));
}

}  // namespace Vantor
