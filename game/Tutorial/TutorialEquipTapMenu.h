// TutorialEquipTapMenu: the game's side of equipment-tutorial step 1 (analytics step 1).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kit/Tutorial/Basic/TutorialStep.h"

namespace Vantor {

class TutorialEquipTapMenu : public engine::Behaviour {
  public:
    static constexpr int kAnalyticsStep = 1;

    TutorialEquipTapMenu() = default;
    TutorialEquipTapMenu(const TutorialEquipTapMenu&) = default;

    engine::Ref<Tarnel::TutorialStep> _tutorialStep;  // none: the step on this object

    void Awake() override;
    // Bound to the step's tap target.
    void OnBtnTapMenu();
    // Bound to the step's OnStateChange: Showing reports the start, Hiden the completion.
    void OnStateChanged(Tarnel::TutorialStepState state);
};

}  // namespace Vantor
