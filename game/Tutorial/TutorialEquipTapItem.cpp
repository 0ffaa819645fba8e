// TutorialEquipTapItem: a step script of the equipment tutorial.
#include "game/Tutorial/TutorialEquipTapItem.h"

namespace Vantor {

void TutorialEquipTapItem::Awake() {}
void TutorialEquipTapItem::OnBtnTapItem() {}
void TutorialEquipTapItem::OnStateChanged(Tarnel::TutorialStepState) {}

}  // namespace Vantor
