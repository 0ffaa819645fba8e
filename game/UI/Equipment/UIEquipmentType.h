// The slot-type icon of an equipment cell.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
// Draws the icon of an equipment type and remembers the type, which is kept even when there is no
// image or resource manager to show it.
class Image;
}

namespace Vantor {

class UIEquipmentType : public engine::Behaviour {
  public:
    UIEquipmentType() = default;
    UIEquipmentType(const UIEquipmentType&) = default;

    engine::Ref<engine::Image> _img;
    EquipmentType _type = EquipmentType::None;

    void Setup(EquipmentType t);
    EquipmentType Type() const { return _type; }
};

}  // namespace Vantor
