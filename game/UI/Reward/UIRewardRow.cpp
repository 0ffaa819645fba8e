// UIRewardRow: one row of the reward grid.
#include "game/UI/Reward/UIRewardRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/UI/Reward/UIRewardPopup.h"
#include "game/UI/UIVantorItem.h"

namespace Vantor {

// Fills the cells with the popup's items from rowIndex * ItemCount() on: with 3 cells, row 2 takes
// items 6 to 8. The alignment compares the whole list with one row, so a short last row stays
// left-aligned under the full ones.
void UIRewardRow::Setup(int rowIndex) {
    auto* popup = _uiPopup.Get();
    const int total = popup ? popup->TotalInfoCount() : 0;
    if (auto* grid = _gridLayoutGroup.Get())
        grid->SetChildAlignment(ItemCount() < total ? engine::TextAnchor::MiddleLeft
                                                    : engine::TextAnchor::MiddleCenter);
    for (int i = 0; i < ItemCount(); ++i) {
        auto* cell = _lstItems[static_cast<size_t>(i)].Get();
        if (!cell) continue;
        const auto info = popup ? popup->GetInfoByIndex(rowIndex * ItemCount() + i) : std::nullopt;
        // Set both ways, because a recycled row may have hidden this cell for an earlier index.
        cell->gameObject()->SetActive(info.has_value());
        if (info) cell->Setup(*info);
    }
}

}  // namespace Vantor
