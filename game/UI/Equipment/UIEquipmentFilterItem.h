// One button of the type filter's bubble.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
// Declares a filter button that remembers one equipment type and hands it to its panel when
// clicked.
class Image;
}

namespace Vantor {

class UIEquipmentFilterPanel;

class UIEquipmentFilterItem : public engine::Behaviour {
  public:
    UIEquipmentFilterItem() = default;
    UIEquipmentFilterItem(const UIEquipmentFilterItem&) = default;

    engine::Ref<UIEquipmentFilterPanel> _uiPanel;
    engine::Ref<engine::Image> _imgTypeIcon;
    // Until Setup runs this is None, which the panel takes as all types.
    EquipmentType _type = EquipmentType::None;

    void Setup(EquipmentType t);
    void OnBtnClick();
};

}  // namespace Vantor
