// One reward-item cell.
#include "game/UI/UIVantorItem.h"

#include "engine/platform/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/ResourceManager.h"

namespace Vantor {

void UIVantorItem::Setup(const VantorItemInfo& itemInfo) {
    _info = itemInfo;
    // Filled in with the equipment cell.
    if (auto* z = _ztgNormal.Get()) z->Show();
    std::shared_ptr<engine::Sprite> icon;
    if (auto* rm = ResourceManager::Instance())
        icon = rm->GetCommonIcon(_info.Type == ItemType::EquipRan ? std::string("EquipRan") : _info.Id);
    if (auto* img = _imgNormalIcon.Get()) img->SetSprite(std::move(icon));
    if (auto* t = _txtNormalQuatity.Get()) t->SetText(engine::Format("{0}", _info.Quantity));
}

void UIVantorItem::OnBtnEquipItemClick() {}

}  // namespace Vantor
