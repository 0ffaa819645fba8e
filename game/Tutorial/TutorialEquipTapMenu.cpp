// TutorialEquipTapMenu: a step script of the equipment tutorial.
#include "game/Tutorial/TutorialEquipTapMenu.h"

namespace Vantor {

void TutorialEquipTapMenu::Awake() {}
void TutorialEquipTapMenu::OnBtnTapMenu() {}
void TutorialEquipTapMenu::OnStateChanged(Tarnel::TutorialStepState) {}

}  // namespace Vantor
