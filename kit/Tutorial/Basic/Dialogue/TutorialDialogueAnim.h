// TutorialDialogueAnim: the show and hide animations of the dialogue box's parts.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

namespace Tarnel {

class TutorialDialogueAnim : public engine::Behaviour {
  public:
    TutorialDialogueAnim() = default;
    TutorialDialogueAnim(const TutorialDialogueAnim&) = default;

    std::vector<engine::Ref<Orvik::UI::Animation::UIAnimationComponent>> _lstAnimComps;

    // Shows every part in list order.
    void Show();
    // Hides, in list order, the parts that are showing or shown; hiding or hidden ones are left.
    void Hide(bool instant);
};

}  // namespace Tarnel
