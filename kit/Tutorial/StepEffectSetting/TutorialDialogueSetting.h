// TutorialDialogueSetting: the dialogue box and messages of a tutorial step.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kit/Dialogue/Data/DialogueMessage.h"
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogue.h"
#include "kit/Tutorial/Basic/TutorialStepSetting.h"

namespace Tarnel {

// Holds what a step's dialogue needs; both sides do nothing and complete at once. Whoever plays the
// dialogue (a step script) passes _lstMessages to _dialogue->Show with OnComplete and OnSkip.
class TutorialDialogueSetting : public TutorialStepSetting {
  public:
    TutorialDialogueSetting() = default;
    TutorialDialogueSetting(const TutorialDialogueSetting&) = default;

    // Authored in the scene.
    engine::Ref<TutorialDialogue> _dialogue;
    engine::Event<> OnComplete;  // for the box's completion
    engine::Event<> OnSkip;      // for the box's skip
    std::vector<DialogueMessage> _lstMessages;

    engine::Task<void> Show() override;
    engine::Task<void> Hide() override;
};

}  // namespace Tarnel
