// The scrolling grid of the owned items that are not worn, sortable by rarity, level or type.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/EquipItemInfo.h"

namespace engine {
class GameObject;
class RecycledListView;
class Text;
}  // namespace engine

namespace Vantor {

class UIEquipmentPopup;
class UIEquipmentListPanelRow;

class UIEquipmentListPanel : public engine::Behaviour {
  public:
    enum class SortType { Rarity = 0, Level = 1, Type = 2 };

    UIEquipmentListPanel() = default;
    UIEquipmentListPanel(const UIEquipmentListPanel&) = default;

    engine::Ref<UIEquipmentPopup> _uiPopup;
    engine::Ref<engine::RecycledListView> _scroll;
    engine::Ref<UIEquipmentListPanelRow> _rowTemplate;  // its cell count is the items per row
    // The line shown while no item is listed: none owned yet, or every owned item worn.
    engine::Ref<engine::Text> _txtEmpty;
    bool _isInit = false;
    std::vector<EquipItemInfo> _lstInfos;  // shown items, in display order
    int _rowCount = 0;
    SortType _sortType = SortType::Rarity;

    // Rebuilds the list from the inventory; keeps the scroll position when the row count is unchanged.
    void Setup();
    std::optional<EquipItemInfo> GetInfoByIndex(int index) const;
    // Next sort type (Rarity, Level, Type, Rarity ...); refreshes the shown rows.
    void OnBtnSortClick();
    // The first listed item, if any, opens the item info as a cell tap does.
    void OnTutorialTapItem();
    void Sort();

    // Items per row: the template's cell count, at least 1.
    int ItemsPerRow() const;

  private:
    void InitScroll();
    void OnGetRowByIndex(int rowIndex, engine::GameObject* row);
    void ShortByRarity();
    void ShortByLevel();
    void ShortByType();
};

}  // namespace Vantor
