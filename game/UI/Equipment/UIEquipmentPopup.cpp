// The Equip tab: the hero between the six slots, the total attack and the grid of unworn items.
#include "game/UI/Equipment/UIEquipmentPopup.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/platform/Format.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Equipment/UIEquipmentListPanel.h"
#include "game/UI/Equipment/UIEquipmentMergePopup.h"
#include "game/UI/Equipment/UIEquipmentSlot.h"
#include "game/UI/Equipment/UIHeroStatPopup.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Rebuilds the whole tab from the player data on each showing: every slot gets its worn item or
// nothing, then the attack total and the list of items follow. Refresh is the shared path, also
// run after the cheat button and handed out by the slots as a change callback. The tutorial calls
// work on the list panel and touch neither the slots nor the total.
void UIEquipmentPopup::OnShowing() {
    UIPopup::OnShowing();
    // Without skeleton data the figure stays empty.
    if (_heroGraphic && _heroGraphic->valid() && _heroGraphic->skeletonDataAsset()->FindAnimation(_heroAnim))
        _heroGraphic->AnimationState().SetAnimation(0, _heroAnim, true);
    Refresh();
}

void UIEquipmentPopup::Refresh() {
    auto* data = PlayerDataManager::GetReady();
    for (size_t i = 0; i < _lstSlots.size(); ++i) {
        auto* slot = _lstSlots[i].Get();
        if (!slot) continue;
        std::optional<EquipItemInfo> item;
        if (data) {
            const auto* s = data->Equipment->GetSlotByIndex(static_cast<int32_t>(i));
            // A slot stores only a Uid, so the item itself is looked up in the inventory. An empty
            // Uid, or one the inventory does not find, leaves the item unset.
            if (s && !s->EquipUid.empty())
                if (const auto* owned = data->EquipInven->GetItem(s->EquipUid)) item = *owned;
        }
        // Called for empty slots too; otherwise a cell would keep showing an item that has been
        // taken off.
        slot->Setup(item);
    }
    if (_txtBonusAtk)
        _txtBonusAtk->SetText(engine::Format("{0}", data ? VantorUtils::GetHeroTotalAtk() : 0.0));
    if (_lstPanel) _lstPanel->Setup();
}

void UIEquipmentPopup::OnBtnMergeClick() {
    Orvik::UIManager::ShowPopup<UIEquipmentMergePopup>();
}

void UIEquipmentPopup::OnBtnHeroStatClick() {
    Orvik::UIManager::ShowPopup<UIHeroStatPopup>();
}

void UIEquipmentPopup::OnBtnCheatClick() {
    if (auto* data = PlayerDataManager::GetReady()) data->EquipInven->Cheat(10);
    Refresh();
}

void UIEquipmentPopup::OnTutorialTapItem() {
    if (_lstPanel) _lstPanel->OnTutorialTapItem();
}

void UIEquipmentPopup::SetupTutorialEquipment() {
    auto* data = PlayerDataManager::GetReady();
    if (!data) return;
    // A single unworn item ends the call. Only a player who has no items, or wears all of them,
    // gets to the grant below.
    for (const auto& item : data->EquipInven->Items())
        if (!data->Equipment->IsEquipped(item.Uid)) return;
    const auto* table = ConfigManager::Equipment();
    if (!table || table->Records().empty()) return;
    data->EquipInven->AddItem(table->Records().front().Id, EquipmentRarity::Common, 1, true);
    // Only the list is set up again; the slots and the attack total keep what the last Refresh
    // wrote.
    if (_lstPanel) _lstPanel->Setup();
}

}  // namespace Vantor
