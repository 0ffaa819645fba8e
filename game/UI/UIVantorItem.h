// One reward-item cell: a plain icon with a quantity, or an equipment cell.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/VantorItemInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Orvik {
class ZunToggle;
}

namespace Vantor {

class UIEquipmentItem;

class UIVantorItem : public engine::Behaviour {
  public:
    UIVantorItem() = default;
    UIVantorItem(const UIVantorItem&) = default;

    engine::Ref<Orvik::ZunToggle> _ztgNormal;     // the plain look
    engine::Ref<Orvik::ZunToggle> _ztgEquipment;  // the equipment look (same group)
    engine::Ref<engine::Image> _imgNormalIcon;
    engine::Ref<engine::Text> _txtNormalQuatity;
    engine::Ref<UIEquipmentItem> _uiEquipItem;
    VantorItemInfo _info;

    // EquipRan: plain look with the "EquipRan" picture; Equipment: the equipment look; any other type:
    // plain look with the common-atlas picture named by the id. Plain looks show the quantity.
    void Setup(const VantorItemInfo& itemInfo);
    // Bound to the equipment look's button: opens the item-info popup for the item (no OnChange).
    void OnBtnEquipItemClick();

    const VantorItemInfo& Info() const { return _info; }
};

}  // namespace Vantor
