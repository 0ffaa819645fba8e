// One row of the merge popup's candidate grid: a fixed number of cells.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor {

class UIEquipmentMergePickPanel;
class UIEquipmentMergePickItem;

class UIEquipmentMergePickRow : public engine::Behaviour {
  public:
    UIEquipmentMergePickRow() = default;
    UIEquipmentMergePickRow(const UIEquipmentMergePickRow&) = default;

    engine::Ref<UIEquipmentMergePickPanel> _uiPanel;
    std::vector<engine::Ref<UIEquipmentMergePickItem>> _lstItems;

    int ItemCount() const { return static_cast<int>(_lstItems.size()); }
    // Cell i shows the candidate rowIndex * ItemCount() + i, or is hidden when there is none.
    void Setup(int rowIndex);
};

}  // namespace Vantor
