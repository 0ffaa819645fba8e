// UIRewardPopup: the reward grid.
#include "game/UI/Reward/UIRewardPopup.h"

namespace Vantor {

void UIRewardPopup::OnShowing() {
    UIPopup::OnShowing();
}
std::optional<VantorItemInfo> UIRewardPopup::GetInfoByIndex(int) const {
    return std::nullopt;
}
UIRewardRow* UIRewardPopup::GetItemByIndex(engine::RecycledListView*, int, engine::GameObject*) {
    return nullptr;
}

}  // namespace Vantor
