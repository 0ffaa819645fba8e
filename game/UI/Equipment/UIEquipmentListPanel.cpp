// The scrolling grid of the owned items that are not worn.
#include "game/UI/Equipment/UIEquipmentListPanel.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "game/UI/Equipment/UIEquipmentListPanelRow.h"
#include "game/UI/Equipment/UIEquipmentPopup.h"
#include "game/UI/RowGrid.h"

namespace Vantor {

// Lists the owned items that are not worn in a recycled scrolling grid. Setup copies them from the
// inventory into _lstInfos, sorts them and tells the grid how many rows to show. The grid then
// asks for rows by index through OnGetRowByIndex, and each row reads its cells back with
// GetInfoByIndex. Since the list holds copies, Setup has to run again after the inventory or the
// worn items change. The fallback of 1 keeps the row arithmetic valid when the template is missing
// or has no cells.
int UIEquipmentListPanel::ItemsPerRow() const {
    const int n = _rowTemplate ? _rowTemplate->ItemCount() : 0;
    return n > 0 ? n : 1;
}

void UIEquipmentListPanel::InitScroll() {
    // The flag is set once a scroll view exists, so the row callback is registered a single time,
    // while a call without a scroll view can be repeated later.
    if (_isInit || !_scroll) return;
    _isInit = true;
    engine::Ref<UIEquipmentListPanel> self(this);
    RowGrid::Init(*_scroll, _rowTemplate ? _rowTemplate->gameObject() : nullptr,
                  [self](int index, engine::GameObject* row) {
                      if (self) self->OnGetRowByIndex(index, row);
                  });
}

void UIEquipmentListPanel::Setup() {
    InitScroll();
    _lstInfos.clear();
    if (auto* data = PlayerDataManager::GetReady()) {
        for (const auto& item : data->EquipInven->Items())
            if (!data->Equipment->IsEquipped(item.Uid)) _lstInfos.push_back(item);
    }
    // Must come before the grid is shown, because rows are filled by position in the sorted list.
    Sort();
    const int perRow = ItemsPerRow();
    const int count = static_cast<int>(_lstInfos.size());
    _rowCount = RowGrid::RowCount(count, perRow);
    if (_scroll) RowGrid::Show(*_scroll, _rowCount);
    if (auto* empty = _txtEmpty.Get()) {
        empty->gameObject()->SetActive(count == 0);
        const auto* data = PlayerDataManager::GetReady();
        // Tells an empty inventory from one whose items are all worn. Player data that isn't ready
        // counts as owning nothing.
        const bool owned = data && !data->EquipInven->Items().empty();
        empty->SetText(owned ? "Every item you own is worn" : "No items yet");
    }
}

// Past the end is a normal case: with 10 items and 4 per row, the third row asks for indices 8 to
// 11, and 10 and 11 give nullopt, which hides those cells.
std::optional<EquipItemInfo> UIEquipmentListPanel::GetInfoByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_lstInfos.size())) return std::nullopt;
    return _lstInfos[index];
}

void UIEquipmentListPanel::OnGetRowByIndex(int rowIndex, engine::GameObject* row) {
    // Ignores a request for a row outside the count set by the last Setup.
    if (rowIndex < 0 || rowIndex >= _rowCount || !row) return;
    if (auto* r = row->GetComponent<UIEquipmentListPanelRow>()) r->Setup(rowIndex);
}

void UIEquipmentListPanel::OnBtnSortClick() {
    switch (_sortType) {
        case SortType::Rarity:
            _sortType = SortType::Level;
            break;
        case SortType::Level:
            _sortType = SortType::Type;
            break;
        default:
            _sortType = SortType::Rarity;
            break;
    }
    Sort();
    // Sorting changes neither the items nor the row count, so refilling the visible rows is enough
    // and the inventory isn't read again.
    if (_scroll) _scroll->Refresh();
}

void UIEquipmentListPanel::OnTutorialTapItem() {
    if (_lstInfos.empty()) return;
    UIEquipmentItemInfoPopup::Param p;
    // The first item under the current sort order, so which one opens depends on _sortType.
    p.Info = _lstInfos.front();
    if (_uiPopup)
        p.OnChange = [popup = _uiPopup] {
            // The Ref is tested when the callback runs, as the equipment popup may be gone by
            // then.
            if (popup) popup->Refresh();
        };
    Orvik::UIManager::ShowPopup<UIEquipmentItemInfoPopup>(std::move(p));
}

void UIEquipmentListPanel::Sort() {
    switch (_sortType) {
        case SortType::Rarity:
            ShortByRarity();
            break;
        case SortType::Level:
            ShortByLevel();
            break;
        case SortType::Type:
            ShortByType();
            break;
    }
}

void UIEquipmentListPanel::ShortByRarity() {
    // Highest rarity first. std::sort is not stable, so items of equal rarity may land in any
    // order; the same holds for the other two sorts.
    std::sort(_lstInfos.begin(), _lstInfos.end(),
              [](const EquipItemInfo& a, const EquipItemInfo& b) { return a.Rarity > b.Rarity; });
}

void UIEquipmentListPanel::ShortByLevel() {
    std::sort(_lstInfos.begin(), _lstInfos.end(),
              [](const EquipItemInfo& a, const EquipItemInfo& b) { return a.Level > b.Level; });
}

void UIEquipmentListPanel::ShortByType() {
    // Items without an equipment row sort last.
    const auto* table = ConfigManager::Equipment();
    // A missing row yields the largest int32_t, which ascending order puts at the end. Without a
    // table all keys are equal, so the order carries no meaning.
    auto typeOf = [table](const EquipItemInfo& info) {
        const auto* record = table ? table->GetById(info.Id) : nullptr;
        return record ? static_cast<int32_t>(record->Type) : std::numeric_limits<int32_t>::max();
    };
    std::sort(_lstInfos.begin(), _lstInfos.end(),
              [&](const EquipItemInfo& a, const EquipItemInfo& b) { return typeOf(a) < typeOf(b); });
}

}  // namespace Vantor
