// One row of the unequipped-items grid: a fixed number of cells.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor {

class UIEquipmentListPanel;
class UIEquipmentListPanelItem;

class UIEquipmentListPanelRow : public engine::Behaviour {
  public:
    UIEquipmentListPanelRow() = default;
    UIEquipmentListPanelRow(const UIEquipmentListPanelRow&) = default;

    engine::Ref<UIEquipmentListPanel> _uiPanel;
    std::vector<engine::Ref<UIEquipmentListPanelItem>> _lstItems;  // empty until set

    int ItemCount() const { return static_cast<int>(_lstItems.size()); }
    // Cell i shows the panel's item rowIndex * ItemCount() + i, or is hidden when there is none.
    void Setup(int rowIndex);
};

}  // namespace Vantor
