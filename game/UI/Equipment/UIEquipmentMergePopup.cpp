// The "EquipmentMerge" popup.
#include "game/UI/Equipment/UIEquipmentMergePopup.h"

#include <algorithm>

#include "engine/platform/Format.h"
#include "engine/ui/Text.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigManager.h"
#include "game/Define.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentMergePickPanel.h"
#include "game/UI/Equipment/UIEquipmentMergeUpgradeInfo.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Runs the choice of a main item and its foods, then merges them. Taps in the candidate grid
// arrive at PickAItem, which changes _curInfo and _lstFood and calls Refresh; that redraws the
// chosen items, the upgrade info and the grid from those two fields. Both hold copies taken at the
// tap, and the inventory itself changes in OnBtnMergeClick. Each showing starts with nothing
// chosen.
void UIEquipmentMergePopup::OnShowing() {
    UIPopup::OnShowing();
    _curInfo.reset();
    _lstFood.clear();
    Refresh();
}

// Compares by Uid, since several owned items can share an Id and rarity.
bool UIEquipmentMergePopup::IsFood(const EquipItemInfo& info) const {
    return std::any_of(_lstFood.begin(), _lstFood.end(),
                       [&](const EquipItemInfo& f) { return f.Uid == info.Uid; });
}

// The first tap picks the main item. After that, a tap on the main item drops the whole choice, a
// tap on a food removes it, and a tap on another item of the same Id adds it as a food.
void UIEquipmentMergePopup::PickAItem(const EquipItemInfo& info) {
    if (!_curInfo) {
        // A Mythical item has no next rarity: it cannot be merged, nor previewed one rarity up.
        if (VantorUtils::IsMaxEquipRarity(info.Rarity)) return;
        _curInfo = info;
        _lstFood.clear();
        Refresh();
        return;
    }
    if (info.Uid == _curInfo->Uid) {
        _curInfo.reset();
        _lstFood.clear();
        Refresh();
        return;
    }
    if (info.Id != _curInfo->Id) return;
    // Tested before the limit below, so a food can still be taken back when the list is full.
    if (IsFood(info)) {
        std::erase_if(_lstFood, [&](const EquipItemInfo& f) { return f.Uid == info.Uid; });
        Refresh();
        return;
    }
    if (static_cast<int>(_lstFood.size()) >= Define::EquipMergeFoodCount) return;
    _lstFood.push_back(info);
    Refresh();
}

void UIEquipmentMergePopup::Refresh() {
    if (_curInfo) {
        if (_curItem) {
            _curItem->gameObject()->SetActive(true);
            _curItem->Setup(*_curInfo);
        }
        if (_objFoodContainer) _objFoodContainer->SetActive(true);
        // Goes through all food cells, not just the filled ones, so a cell whose food was removed
        // is hidden again.
        for (size_t i = 0; i < _lstFoodItems.size(); ++i) {
            UIEquipmentItem* cell = _lstFoodItems[i].Get();
            if (!cell) continue;
            const bool has = i < _lstFood.size();
            cell->gameObject()->SetActive(has);
            if (has) cell->Setup(_lstFood[i]);
        }
        if (_ztgInfo) _ztgInfo->Show();
        if (_txtName) {
            const ConfigEquipment* table = ConfigManager::Equipment();
            const ConfigEquipmentRecord* row = table ? table->GetById(_curInfo->Id) : nullptr;
            _txtName->SetText(row ? row->Name : _curInfo->Id);
        }
        if (_txtBonusAtk) {
            // One rarity up exists because PickAItem refuses a main item of the top rarity. The
            // bonus is the attack at that rarity minus the present attack, both at the current
            // level: 150 against 120 would read +30.
            const auto next = static_cast<EquipmentRarity>(static_cast<int32_t>(_curInfo->Rarity) + 1);
            const double gain =
                VantorUtils::GetAtkOfEquipment(_curInfo->Id, next, _curInfo->Level) -
                VantorUtils::GetAtkOfEquipment(_curInfo->Id, _curInfo->Rarity, _curInfo->Level);
            _txtBonusAtk->SetText(engine::Format("+{0}", gain));
        }
    } else {
        if (_curItem) _curItem->gameObject()->SetActive(false);
        if (_objFoodContainer) _objFoodContainer->SetActive(false);
        if (_ztgWarningText) _ztgWarningText->Show();
    }
    if (_upgradeInfo) _upgradeInfo->Setup();
    // Comes after the choice has been changed, as the grid builds its candidates from CurInfo and
    // its cells take their marks from CurInfo and IsFood.
    if (_pickPanel) _pickPanel->Setup();
}

void UIEquipmentMergePopup::OnBtnMergeClick() {
    // A merge needs the exact number of foods; with fewer, the tap does nothing.
    if (!_curInfo || static_cast<int>(_lstFood.size()) != Define::EquipMergeFoodCount) return;
    PlayerDataManager* data = PlayerDataManager::GetReady();
    if (!data) return;
    std::vector<std::string> foods;
    for (const auto& f : _lstFood) foods.push_back(f.Uid);
    data->EquipInven->Merge(_curInfo->Uid, foods);
    // The copies describe items from before the merge, so the choice is emptied before the redraw
    // reads the inventory again.
    _curInfo.reset();
    _lstFood.clear();
    Refresh();
}

}  // namespace Vantor
