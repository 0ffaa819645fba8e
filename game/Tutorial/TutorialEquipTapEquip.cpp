// TutorialEquipTapEquip: a step script of the equipment tutorial.
#include "game/Tutorial/TutorialEquipTapEquip.h"

#include "engine/core/GameObject.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/Tutorial/TutorialEquipCommon.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"

namespace Vantor {

// Keeps a step that was already set. Otherwise it looks on its own object, where BuildStep adds
// the step before this script.
void TutorialEquipTapEquip::Awake() {
    if (!_tutorialStep) _tutorialStep = gameObject()->GetComponent<Tarnel::TutorialStep>();
}

void TutorialEquipTapEquip::OnBtnTapEquip() {
    auto* popup = Orvik::UIManager::GetVisiblePopup<UIEquipmentItemInfoPopup>();
    // Leaves before Next, so the step stays shown and BuildStep's second click handler makes the
    // target tappable again.
    if (!popup) return;
    popup->OnTutorialEquip();
    if (auto* step = _tutorialStep.Get()) step->Next();
    // Skipped while no player data is ready, though the step has already advanced.
    if (auto* data = PlayerDataManager::GetReady()) data->Tutorial->SetEquipmentComplete(true);
}

void TutorialEquipTapEquip::OnStateChanged(Tarnel::TutorialStepState state) {
    TutorialEquip::ReportState(state, kAnalyticsStep);
}

}  // namespace Vantor
