// TutorialEquipTapItem: a step script of the equipment tutorial.
#include "game/Tutorial/TutorialEquipTapItem.h"

#include "engine/core/GameObject.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Tutorial/TutorialEquipCommon.h"
#include "game/UI/Equipment/UIEquipmentPopup.h"

namespace Vantor {

// The lookup is only a fallback: BuildStep also assigns the step directly after adding the script.
void TutorialEquipTapItem::Awake() {
    if (!_tutorialStep) _tutorialStep = gameObject()->GetComponent<Tarnel::TutorialStep>();
}

void TutorialEquipTapItem::OnBtnTapItem() {
    auto* popup = Orvik::UIManager::GetVisiblePopup<UIEquipmentPopup>();
    // Without the popup the step does not advance, and the item can be tapped again.
    if (!popup) return;
    // Runs before Next, because the following step points at the equip button.
    popup->OnTutorialTapItem();
    if (auto* step = _tutorialStep.Get()) step->Next();
}

void TutorialEquipTapItem::OnStateChanged(Tarnel::TutorialStepState state) {
    TutorialEquip::ReportState(state, kAnalyticsStep);
}

}  // namespace Vantor
