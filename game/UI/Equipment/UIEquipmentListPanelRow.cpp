// One row of the unequipped-items grid.
#include "game/UI/Equipment/UIEquipmentListPanelRow.h"

#include "engine/core/GameObject.h"
#include "game/UI/Equipment/UIEquipmentListPanel.h"
#include "game/UI/Equipment/UIEquipmentListPanelItem.h"

namespace Vantor {

// Fills a recycled row by mapping its cells onto the panel's flat list: with 4 cells, row 2 covers
// items 8 to 11. Cells without an item are hidden and cleared, so nothing stays from the row's
// earlier use.
void UIEquipmentListPanelRow::Setup(int rowIndex) {
    const int count = ItemCount();
    for (int i = 0; i < count; ++i) {
        auto* cell = _lstItems[i].Get();
        if (!cell) continue;
        std::optional<EquipItemInfo> info;
        if (_uiPanel) info = _uiPanel->GetInfoByIndex(rowIndex * count + i);
        cell->gameObject()->SetActive(info.has_value());
        if (info)
            cell->Setup(*info);
        else
            cell->Clear();
    }
}

}  // namespace Vantor
