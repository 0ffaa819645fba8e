// The rarity pill: a background by rarity and the rarity's name in its colour.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vantor {

class UIEquipmentRarityTag : public engine::Behaviour {
  public:
    UIEquipmentRarityTag() = default;
    UIEquipmentRarityTag(const UIEquipmentRarityTag&) = default;

    engine::Ref<engine::Image> _imgBg;
    engine::Ref<engine::Text> _txtRarity;
    std::vector<engine::Color> _lstTextColors;  // by rarity number; empty until set

    // A rarity without a colour entry keeps the label's colour (an error line).
    void Setup(EquipmentRarity r);
};

}  // namespace Vantor
