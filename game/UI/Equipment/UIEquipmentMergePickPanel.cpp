// The merge popup's candidate grid.
#include "game/UI/Equipment/UIEquipmentMergePickPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RecycledListView.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Equipment/UIEquipmentFilterPanel.h"
#include "game/UI/Equipment/UIEquipmentMergePickRow.h"
#include "game/UI/Equipment/UIEquipmentMergePopup.h"
#include "game/UI/RowGrid.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Builds the grid of merge candidates from the inventory and the popup's current choice. Setup
// fills _lstInfos and sets the row count; the grid then requests rows by index, and each row
// fetches its items through GetInfoByIndex. The popup calls Setup on each of its refreshes, so the
// list follows the main item as it is chosen or dropped. A template without cells counts as 1 per
// row.
int UIEquipmentMergePickPanel::ItemsPerRow() const {
    const int n = _rowTemplate ? _rowTemplate->ItemCount() : 0;
    return n > 0 ? n : 1;
}

void UIEquipmentMergePickPanel::InitScroll() {
    // Registers the row callback once. Without a scroll view the flag stays unset, so a later
    // Setup tries again.
    if (_isInit || !_scroll) return;
    _isInit = true;
    engine::Ref<UIEquipmentMergePickPanel> self(this);
    RowGrid::Init(*_scroll, _rowTemplate ? _rowTemplate->gameObject() : nullptr,
                  [self](int index, engine::GameObject* row) {
                      if (self) self->OnGetRowByIndex(index, row);
                  });
}

void UIEquipmentMergePickPanel::Setup() {
    InitScroll();
    _lstInfos.clear();
    const UIEquipmentMergePopup* popup = _uiPopup.Get();
    if (PlayerDataManager* data = PlayerDataManager::GetReady()) {
        const auto& items = data->EquipInven->Items();
        if (popup && popup->CurInfo()) {
            const EquipItemInfo& main = *popup->CurInfo();
            // The main item leads the list so that it can be tapped again to drop it. The loop
            // then skips its Uid, or it would appear twice.
            _lstInfos.push_back(main);
            for (const auto& item : items)
                if (item.Uid != main.Uid && item.Id == main.Id && item.Rarity == main.Rarity)
                    _lstInfos.push_back(item);
        } else {
            // Without a filter panel the type is None, which lets items of all types through.
            const EquipmentType filter = _filterPanel ? _filterPanel->CurType() : EquipmentType::None;
            const ConfigEquipment* table = ConfigManager::Equipment();
            for (const auto& item : items) {
                // Such an item can't become the main item, since PickAItem refuses it, so it isn't
                // offered.
                if (VantorUtils::IsMaxEquipRarity(item.Rarity)) continue;
                if (filter != EquipmentType::None) {
                    const ConfigEquipmentRecord* row = table ? table->GetById(item.Id) : nullptr;
                    // With a type filter on, an item whose equipment row is missing is left out,
                    // as its type can't be known.
                    if (!row || row->Type != filter) continue;
                }
                _lstInfos.push_back(item);
            }
        }
    }
    const int perRow = ItemsPerRow();
    const int count = static_cast<int>(_lstInfos.size());
    // Set before the grid is shown, because OnGetRowByIndex rejects rows at or beyond this count.
    _rowCount = RowGrid::RowCount(count, perRow);
    if (_scroll) RowGrid::Show(*_scroll, _rowCount);
}

// Returns a copy, or nullopt for the unused cells at the end of the last row.
std::optional<EquipItemInfo> UIEquipmentMergePickPanel::GetInfoByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_lstInfos.size())) return std::nullopt;
    return _lstInfos[static_cast<size_t>(index)];
}

void UIEquipmentMergePickPanel::OnGetRowByIndex(int rowIndex, engine::GameObject* row) {
    if (rowIndex < 0 || rowIndex >= _rowCount || !row) return;
    if (auto* r = row->GetComponent<UIEquipmentMergePickRow>()) r->Setup(rowIndex);
}

}  // namespace Vantor
