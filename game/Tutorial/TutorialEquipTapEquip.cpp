// TutorialEquipTapEquip: a step script of the equipment tutorial.
#include "game/Tutorial/TutorialEquipTapEquip.h"

namespace Vantor {

void TutorialEquipTapEquip::Awake() {}
void TutorialEquipTapEquip::OnBtnTapEquip() {}
void TutorialEquipTapEquip::OnStateChanged(Tarnel::TutorialStepState) {}

}  // namespace Vantor
