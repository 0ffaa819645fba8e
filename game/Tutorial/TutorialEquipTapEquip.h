// TutorialEquipTapEquip: the game's side of equipment-tutorial step 3 (analytics step 3).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kit/Tutorial/Basic/TutorialStep.h"

namespace Vantor {

class TutorialEquipTapEquip : public engine::Behaviour {
  public:
    static constexpr int kAnalyticsStep = 3;

    TutorialEquipTapEquip() = default;
    TutorialEquipTapEquip(const TutorialEquipTapEquip&) = default;

    engine::Ref<Tarnel::TutorialStep> _tutorialStep;  // none: the step on this object

    void Awake() override;
    // Bound to the step's tap target.
    void OnBtnTapEquip();
    // Bound to the step's OnStateChange: Showing reports the start, Hiden the completion.
    void OnStateChanged(Tarnel::TutorialStepState state);
};

}  // namespace Vantor
