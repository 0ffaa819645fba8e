// UIRewardRow: one row of the reward list: a fixed number of item cells in a grid.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GridLayoutGroup;
}

namespace Vantor {

class UIRewardPopup;
class UIVantorItem;

class UIRewardRow : public engine::Behaviour {
  public:
    UIRewardRow() = default;
    UIRewardRow(const UIRewardRow&) = default;

    engine::Ref<UIRewardPopup> _uiPopup;
    std::vector<engine::Ref<UIVantorItem>> _lstItems;
    engine::Ref<engine::GridLayoutGroup> _gridLayoutGroup;

    int ItemCount() const { return static_cast<int>(_lstItems.size()); }
    // Centred when all items fit one row, else left-aligned; cells past the items are hidden.
    void Setup(int rowIndex);
};

}  // namespace Vantor
