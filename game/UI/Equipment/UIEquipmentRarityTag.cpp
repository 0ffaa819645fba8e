// The rarity pill: a background by rarity and the rarity's name in its colour.
#include "game/UI/Equipment/UIEquipmentRarityTag.h"

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ResourceManager.h"

namespace Vantor {

void UIEquipmentRarityTag::Setup(EquipmentRarity r) {
    auto* res = ResourceManager::Instance();
    if (_imgBg && res) _imgBg->SetSprite(res->GetEquipmentTag(r));
    if (!_txtRarity) return;
    _txtRarity->SetText(engine::EnumName(r));
    const auto index = static_cast<int32_t>(r);
    if (index >= 0 && index < static_cast<int32_t>(_lstTextColors.size()))
        _txtRarity->SetColor(_lstTextColors[index]);
    else
        engine::Debug::LogError("UIEquipmentRarityTag: no text colour for rarity " + std::to_string(index));
}

}  // namespace Vantor
