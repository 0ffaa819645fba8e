// UIBattleWinPopup: a result popup of the run.
#include "game/UI/Battle/UIBattleWinPopup.h"

namespace Vantor {

void UIBattleWinPopup::OnShowing() {
    UIPopup::OnShowing();
}
void UIBattleWinPopup::OnCloseClick() {
    UIPopup::OnCloseClick();
}
void UIBattleWinPopup::Setup() {}
void UIBattleWinPopup::SetupReward() {}
engine::Task<void> UIBattleWinPopup::PlayAnim() {
    co_return;
}

}  // namespace Vantor
