// The merge popup's preview cell.
#include "game/UI/Equipment/UIEquipmentMergeUpgradeInfo.h"

#include "engine/core/GameObject.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "game/UI/Equipment/UIEquipmentMergePopup.h"

namespace Vantor {

// Derives a preview item from the popup's current main item and keeps it in _upgradeInfo, so a
// later click opens the item info on the same data the cell was given.
void UIEquipmentMergeUpgradeInfo::Setup() {
    const UIEquipmentMergePopup* popup = _uiPopup.Get();
    if (!popup || !popup->CurInfo()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const EquipItemInfo& main = *popup->CurInfo();
    // Starting from a blank item drops the previous preview and leaves every field not set below
    // at its default.
    _upgradeInfo = EquipItemInfo{};
    _upgradeInfo.Id = main.Id;
    _upgradeInfo.Level = main.Level;
    // The next rarity is the current number plus one, with no upper limit applied here.
    _upgradeInfo.Rarity = static_cast<EquipmentRarity>(static_cast<int32_t>(main.Rarity) + 1);
    if (_upgradeItem) _upgradeItem->Setup(_upgradeInfo);
}

void UIEquipmentMergeUpgradeInfo::OnBtnClick() {
    UIEquipmentItemInfoPopup::Param p;
    p.Info = _upgradeInfo;
    Orvik::UIManager::ShowPopup<UIEquipmentItemInfoPopup>(std::move(p));
}

}  // namespace Vantor
