// The equipment type filter: a button showing the current choice and a bubble with one button per type.
#include "game/UI/Equipment/UIEquipmentFilterPanel.h"

#include "engine/ui/Image.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Define.h"
#include "game/ResourceManager.h"
#include "game/UI/Equipment/UIEquipmentFilterItem.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

void UIEquipmentFilterPanel::Awake() {
    if (_uiLst) {
        // The slot types in ascending order: Helmet .. Shoes.
        const auto& types = Define::EquipmentSlotTypes;
        auto rows = _uiLst->Setup<UIEquipmentFilterItem>(static_cast<int>(types.size()));
        for (size_t i = 0; i < rows.size() && i < types.size(); ++i)
            if (rows[i]) rows[i]->Setup(types[i]);
    }
    Select(EquipmentType::None);
}

void UIEquipmentFilterPanel::Select(EquipmentType t) {
    _curType = t;
    if (t == EquipmentType::None) {
        if (_ztgCurAll) _ztgCurAll->Show();
    } else {
        if (_ztgCurIcon) _ztgCurIcon->Show();
        auto* res = ResourceManager::Instance();
        if (_imgIcon && res) _imgIcon->SetSprite(res->GetEquipmentTypeIcon(t));
    }
    OnFilterChange.Invoke();
    Hide();
}

void UIEquipmentFilterPanel::Show() {
    if (_transBubble) _transBubble->SetActive(true);
}

void UIEquipmentFilterPanel::Hide() {
    if (_transBubble) _transBubble->SetActive(false);
}

void UIEquipmentFilterPanel::OnBtnAllClick() {
    Select(EquipmentType::None);
}

}  // namespace Vantor
