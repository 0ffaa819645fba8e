// Badge of the milestones.
#include "game/Notification/NotiMilestoneReward.h"

#include "game/Config/ConfigMilestoneReward.h"
#include "game/Notification/NotiCommon.h"
#include "game/PlayerData/PlayerDataManager.h"

namespace Vantor {

void NotiMilestoneReward::Update() {
    if (Noti::Tick(_time, _timeLoop)) Evaluate();
}

void NotiMilestoneReward::Evaluate() {
    const PlayerDataManager* data = PlayerDataManager::GetReady();
    if (data == nullptr || !data->MilestoneReward) return;
    // No milestone rows at all: nothing to claim.
    const ConfigMilestoneRewardRecord* m = data->MilestoneReward->GetCurMilestoneReward();
    Noti::SetIcon(_objIcon, m != nullptr && data->MilestoneReward->IsCanClaim(m->Chapter, m->Day));
}

}  // namespace Vantor
