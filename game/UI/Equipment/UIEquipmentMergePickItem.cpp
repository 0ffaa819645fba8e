// One cell of the merge popup's candidate grid.
#include "game/UI/Equipment/UIEquipmentMergePickItem.h"

#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentMergePopup.h"

namespace Vantor {

// Shows one merge candidate, marks it if its Uid is that of the main item or a food, and passes
// taps to the popup, which decides what they mean and refreshes the grid and its marks.
void UIEquipmentMergePickItem::Setup(const EquipItemInfo& info) {
    gameObject()->SetActive(true);
    _info = info;
    if (_uiItem) _uiItem->Setup(info);
    if (_objCheck) {
        const UIEquipmentMergePopup* popup = _uiPopup.Get();
        const bool chosen =
            popup && ((popup->CurInfo() && popup->CurInfo()->Uid == info.Uid) || popup->IsFood(info));
        _objCheck->SetActive(chosen);
    }
}

void UIEquipmentMergePickItem::OnBtnClick() {
    if (_uiPopup) _uiPopup->PickAItem(_info);
}

}  // namespace Vantor
