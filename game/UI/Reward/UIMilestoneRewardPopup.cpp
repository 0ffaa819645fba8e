// UIMilestoneRewardPopup: the milestone window.
#include "game/UI/Reward/UIMilestoneRewardPopup.h"

namespace Vantor {

void UIMilestoneRewardPopup::OnShowing() {
    UIPopup::OnShowing();
}
void UIMilestoneRewardPopup::Refresh() {}
void UIMilestoneRewardPopup::OnBtnClaimClick() {}

}  // namespace Vantor
