// The rarity frame of an equipment cell.
#include "game/UI/Equipment/UIEquipmentRarity.h"

#include "engine/ui/Image.h"
#include "game/ResourceManager.h"

namespace Vantor {

void UIEquipmentRarity::Setup(EquipmentRarity r) {
    _rarity = r;
    auto* res = ResourceManager::Instance();
    if (_imgBg && res) _imgBg->SetSprite(res->GetEquipmentRarityBg(r));
}

}  // namespace Vantor
