// The merge popup's candidate grid: the items that may become the main item, or its foods.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/EquipItemInfo.h"

namespace engine {
class GameObject;
class RecycledListView;
}  // namespace engine

namespace Vantor {

class UIEquipmentMergePopup;
class UIEquipmentMergePickRow;
class UIEquipmentFilterPanel;

class UIEquipmentMergePickPanel : public engine::Behaviour {
  public:
    UIEquipmentMergePickPanel() = default;
    UIEquipmentMergePickPanel(const UIEquipmentMergePickPanel&) = default;

    engine::Ref<UIEquipmentMergePopup> _uiPopup;
    engine::Ref<UIEquipmentFilterPanel> _filterPanel;
    engine::Ref<engine::RecycledListView> _scroll;
    engine::Ref<UIEquipmentMergePickRow> _rowTemplate;  // its cell count is the items per row
    bool _isInit = false;
    std::vector<EquipItemInfo> _lstInfos;  // candidates in display order
    int _rowCount = 0;

    // With a main item: it first, then the other items of its Id and rarity. Without one: every item
    // that is not Mythical and matches the filter's type. Equipped items are candidates too.
    void Setup();
    std::optional<EquipItemInfo> GetInfoByIndex(int index) const;
    // Items per row: the template's cell count, at least 1.
    int ItemsPerRow() const;

  private:
    void InitScroll();
    void OnGetRowByIndex(int rowIndex, engine::GameObject* row);
};

}  // namespace Vantor
