// UIMilestoneRewardPopup: the milestone window: three nodes, the current rewards and the claim.
#include "game/UI/Reward/UIMilestoneRewardPopup.h"

#include "engine/platform/Log.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Reward/UIMilestoneRewardItem.h"
#include "game/UI/UIVantorItem.h"
#include "game/VantorUtils.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

// Rebuilds the whole window from the player's current milestone at each showing and after each
// press of the claim button. Refresh drops the old row copies, then fills the nodes, the reward
// cells and the claim state in turn. The claim passes on the chapter and day stored by the last
// Refresh that found a milestone, so it concerns the milestone on screen.
void UIMilestoneRewardPopup::OnShowing() {
    UIPopup::OnShowing();
    Refresh();
}

void UIMilestoneRewardPopup::Refresh() {
    _lstRecords.clear();
    auto* data = PlayerDataManager::GetReady();
    const auto* table = ConfigManager::MilestoneReward();
    const auto* current = data ? data->MilestoneReward->GetCurMilestoneReward() : nullptr;
    if (!current || !table) {
        engine::Debug::LogError("UIMilestoneRewardPopup: no milestone to show");
        for (auto& item : _lstItems)
            if (auto* i = item.Get()) i->Setup(nullptr);
        if (auto* gen = _lstRewards.Get()) gen->Setup(0);
        if (auto* t = _ztgEmpty.Get()) t->Show();
        return;
    }
    _chapter = current->Chapter;
    _day = current->Day;
    auto copyOf = [](const ConfigMilestoneRewardRecord* r) {
        return r ? std::optional<ConfigMilestoneRewardRecord>(*r) : std::nullopt;
    };
    // Neighbours are found by Index, so a current row with Index 5 is shown between rows 4 and 6.
    // The nodes get pointers into these copies, which hold until the next Refresh clears the list.
    _lstRecords = {copyOf(table->GetByIndex(current->Index - 1)), copyOf(current),
                   copyOf(table->GetByIndex(current->Index + 1))};
    for (size_t i = 0; i < _lstItems.size() && i < _lstRecords.size(); ++i)
        if (auto* item = _lstItems[i].Get()) item->Setup(_lstRecords[i] ? &*_lstRecords[i] : nullptr);

    const auto items = VantorUtils::ParseStringToListItemInfo(current->Rewards);
    if (auto* gen = _lstRewards.Get()) {
        const auto cells = gen->Setup<UIVantorItem>(static_cast<int>(items.size()));
        for (size_t i = 0; i < cells.size() && i < items.size(); ++i)
            if (cells[i]) cells[i]->Setup(items[i]);
    }
    // Only the wanted look is shown and the other is not hidden here: that is left to the toggle
    // group the two share.
    const bool canClaim = data->MilestoneReward->IsCanClaim(current->Chapter, current->Day);
    if (auto* t = (canClaim ? _ztgCanClaim : _ztgEmpty).Get()) t->Show();
}

void UIMilestoneRewardPopup::OnBtnClaimClick() {
    if (auto* data = PlayerDataManager::GetReady()) data->MilestoneReward->Claim(_chapter, _day);
    // Runs whatever the claim did, so nodes, rewards and claim state are read anew from the player
    // data.
    Refresh();
}

}  // namespace Vantor
