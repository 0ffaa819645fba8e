// UIAdventurePopup: the Adventure tab.
#include "game/UI/Main/UIAdventurePopup.h"

namespace Vantor {

void UIAdventurePopup::Start() {}
void UIAdventurePopup::OnShowing() {
    UIPopup::OnShowing();
}
void UIAdventurePopup::CheckFirstTimeOrContinue() {}
engine::Task<void> UIAdventurePopup::ContinueProgress() {
    co_return;
}
void UIAdventurePopup::OnBtnStartClick() {}
void UIAdventurePopup::OnBtnMilestoneRewardClick() {}
bool UIAdventurePopup::OnContinueAnswer(Orvik::UIMessageBox::MessageBoxAction) {
    return true;
}
engine::Task<void> UIAdventurePopup::EnterBattle(bool) {
    co_return;
}
void UIAdventurePopup::SettleDeclinedRun() {}

}  // namespace Vantor
