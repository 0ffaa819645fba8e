// UIBattleDefeatPopup: a result popup of the run.
#include "game/UI/Battle/UIBattleDefeatPopup.h"

namespace Vantor {

void UIBattleDefeatPopup::OnShowing() {
    UIPopup::OnShowing();
}
void UIBattleDefeatPopup::OnCloseClick() {
    UIPopup::OnCloseClick();
}
void UIBattleDefeatPopup::Setup() {}
void UIBattleDefeatPopup::SetupReward() {}
engine::Task<void> UIBattleDefeatPopup::PlayAnim() {
    co_return;
}

}  // namespace Vantor
