// TutorialEquipTapItem: the game's side of equipment-tutorial step 2 (analytics step 2).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kit/Tutorial/Basic/TutorialStep.h"

namespace Vantor {

class TutorialEquipTapItem : public engine::Behaviour {
  public:
    static constexpr int kAnalyticsStep = 2;

    TutorialEquipTapItem() = default;
    TutorialEquipTapItem(const TutorialEquipTapItem&) = default;

    engine::Ref<Tarnel::TutorialStep> _tutorialStep;  // none: the step on this object

    void Awake() override;
    // Bound to the step's tap target.
    void OnBtnTapItem();
    // Bound to the step's OnStateChange: Showing reports the start, Hiden the completion.
    void OnStateChanged(Tarnel::TutorialStepState state);
};

}  // namespace Vantor
