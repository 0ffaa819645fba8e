// UIBattlePopup: placeholder bodies, replaced by the battle popup.
#include "game/UI/Battle/UIBattlePopup.h"

#include "game/Battle/StatsManager.h"

namespace Vantor {

void UIBattlePopup::OnShowing() { UIPopup::OnShowing(); }
void UIBattlePopup::OnHiding() { UIPopup::OnHiding(); }
void UIBattlePopup::Init() {}
void UIBattlePopup::ShowEventBanner(bool) {}
void UIBattlePopup::HideEventBanner() {}
void UIBattlePopup::ShowNormalDay() {}
void UIBattlePopup::ShowBattleWave() {}
void UIBattlePopup::TweenGoldBar(bool) {}
engine::Transform* UIBattlePopup::TransGoldBar() const { return nullptr; }
void UIBattlePopup::UpdateWave(int32_t, int32_t) {}
void UIBattlePopup::OnShelterHpChange(float, float) {}
void UIBattlePopup::Defeat() {}
void UIBattlePopup::OnExpChange(int32_t) {}
void UIBattlePopup::OnDmgChange(float) {}
void UIBattlePopup::OnFoodChange(float) {}
void UIBattlePopup::OnBtnPauseBattle() {}
void UIBattlePopup::OnBtnSettingClick() {}

}  // namespace Vantor
