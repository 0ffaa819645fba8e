// One button of the type filter's bubble.
#include "game/UI/Equipment/UIEquipmentFilterItem.h"

#include "engine/ui/Image.h"
#include "game/ResourceManager.h"
#include "game/UI/Equipment/UIEquipmentFilterPanel.h"

namespace Vantor {

// Keeps the type given at setup and passes it to the panel's Select on a click; for None the type
// is stored but the icon stays as it was.
void UIEquipmentFilterItem::Setup(EquipmentType t) {
    _type = t;
    if (t == EquipmentType::None) return;
    auto* res = ResourceManager::Instance();
    if (_imgTypeIcon && res) _imgTypeIcon->SetSprite(res->GetEquipmentTypeIcon(t));
}

void UIEquipmentFilterItem::OnBtnClick() {
    if (_uiPanel) _uiPanel->Select(_type);
}

}  // namespace Vantor
