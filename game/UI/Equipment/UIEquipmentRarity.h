// The rarity frame of an equipment cell.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class Image;
}

namespace Vantor {

class UIEquipmentRarity : public engine::Behaviour {
  public:
    UIEquipmentRarity() = default;
    UIEquipmentRarity(const UIEquipmentRarity&) = default;

    engine::Ref<engine::Image> _imgBg;
    EquipmentRarity _rarity = EquipmentRarity::Common;

    // The frame picture of r (no picture for an unknown rarity).
    void Setup(EquipmentRarity r);
    EquipmentRarity Rarity() const { return _rarity; }
};

}  // namespace Vantor
