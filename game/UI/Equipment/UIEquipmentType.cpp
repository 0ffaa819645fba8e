// The slot-type icon of an equipment cell.
#include "game/UI/Equipment/UIEquipmentType.h"

#include "engine/ui/Image.h"
#include "game/ResourceManager.h"

namespace Vantor {

void UIEquipmentType::Setup(EquipmentType t) {
    _type = t;
    auto* res = ResourceManager::Instance();
    if (_img && res) _img->SetSprite(res->GetEquipmentTypeIcon(t));
}

}  // namespace Vantor
