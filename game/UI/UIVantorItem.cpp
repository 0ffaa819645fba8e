// One reward-item cell.
#include "game/UI/UIVantorItem.h"

#include <exception>
#include <string>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/ResourceManager.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Stores a copy of the item and picks the look for it: an equipment id that can be parsed goes to
// the equipment cell, and everything else gets the plain icon with its quantity. The click handler
// works from that stored copy, so it opens the item of the latest Setup.
void UIVantorItem::Setup(const VantorItemInfo& itemInfo) {
    _info = itemInfo;
    if (_info.Type == ItemType::Equipment) {
        if (auto equip = VantorUtils::GetEquipInfoFromFullId(_info.Id)) {
            if (auto* z = _ztgEquipment.Get()) z->Show();
            if (auto* cell = _uiEquipItem.Get()) cell->Setup(*equip);
            // The plain look must not be shown after this, as it would replace the equipment look
            // in their shared group.
            return;
        }
        // Shown as a plain item so the cell is never left with a stale picture.
        engine::Debug::LogError("UIVantorItem: not an equipment id: " + _info.Id);
    }
    if (auto* z = _ztgNormal.Get()) z->Show();
    std::shared_ptr<engine::Sprite> icon;
    if (ResourceManager::IsInstanceValid())
        icon = ResourceManager::Instance()->GetCommonIcon(
            _info.Type == ItemType::EquipRan ? std::string("EquipRan") : _info.Id);
    // Set even when the icon is null, so a reused cell does not keep the picture of its previous
    // item.
    if (auto* img = _imgNormalIcon.Get()) img->SetSprite(std::move(icon));
    if (auto* t = _txtNormalQuatity.Get()) t->SetText(engine::Format("{0}", _info.Quantity));
}

void UIVantorItem::OnBtnEquipItemClick() {
    // Parsed again because Setup keeps only the item info, not the equipment it found. An id that
    // fails here opens no popup.
    auto equip = VantorUtils::GetEquipInfoFromFullId(_info.Id);
    if (!equip) {
        engine::Debug::LogError("UIVantorItem: not an equipment id: " + _info.Id);
        return;
    }
    UIEquipmentItemInfoPopup::Param p;
    p.Info = *equip;
    // An exception from building or showing the popup ends as a log line instead of leaving the
    // click handler; the cell itself is unchanged.
    try {
        Orvik::UIManager::ShowPopup<UIEquipmentItemInfoPopup>(std::move(p));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("UIVantorItem: cannot show EquipmentItemInfo: ") + e.what());
    }
}

}  // namespace Vantor
