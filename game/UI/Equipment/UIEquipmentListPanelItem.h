// One cell of a row of the unequipped-items grid.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/EquipItemInfo.h"

namespace Vantor {

class UIEquipmentPopup;
class UIEquipmentItem;

class UIEquipmentListPanelItem : public engine::Behaviour {
  public:
    UIEquipmentListPanelItem() = default;
    UIEquipmentListPanelItem(const UIEquipmentListPanelItem&) = default;

    engine::Ref<UIEquipmentPopup> _uiPopup;
    engine::Ref<UIEquipmentItem> _uiItem;

    void Setup(const EquipItemInfo& info);
    // Marks the cell as holding nothing (its object is hidden by the row).
    void Clear() { _hasItem = false; }
    // Opens the item info of the cell's item; a cell without an item does nothing.
    void OnBtnClick();

    bool HasItem() const { return _hasItem; }

  private:
    bool _hasItem = false;
};

}  // namespace Vantor
