// One row of the merge popup's candidate grid.
#include "game/UI/Equipment/UIEquipmentMergePickRow.h"

#include "engine/core/GameObject.h"
#include "game/UI/Equipment/UIEquipmentMergePickItem.h"
#include "game/UI/Equipment/UIEquipmentMergePickPanel.h"

namespace Vantor {

// Fills one candidate row from the panel's flat list, so with 5 cells row 1 covers items 5 to 9. A
// cell without a candidate, or a row without a panel, is hidden; the cell's own Setup makes it
// visible again.
void UIEquipmentMergePickRow::Setup(int rowIndex) {
    const UIEquipmentMergePickPanel* panel = _uiPanel.Get();
    for (int i = 0; i < ItemCount(); ++i) {
        UIEquipmentMergePickItem* cell = _lstItems[static_cast<size_t>(i)].Get();
        if (!cell) continue;
        auto info = panel ? panel->GetInfoByIndex(rowIndex * ItemCount() + i) : std::nullopt;
        if (info)
            cell->Setup(*info);
        else
            cell->gameObject()->SetActive(false);
    }
}

}  // namespace Vantor
