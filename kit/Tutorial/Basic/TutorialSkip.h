// TutorialSkip: the tutorial's skip button; a tap asks the current step to skip.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Tarnel {

// Referenced by the manager's Skip field and by the skip settings; its button calls OnButtonClick
// (wired in the scene).
class TutorialSkip : public engine::Behaviour {
  public:
    TutorialSkip() = default;
    TutorialSkip(const TutorialSkip&) = default;

    // Authored in the scene.
    engine::Ref<engine::RectTransform> _rTrans;  // the button
    bool _inactiveAfterClick = true;

    // Anchors the button at corner `alignment` (0 upper left .. 8 lower right) at `anchorPosition`
    // and activates it after `milisecondDelay` ms of scaled time (at once for 0 or less). Returns at
    // once; Hide does not stop a pending activation.
    void Show(int alignment, engine::Vector2 anchorPosition, int milisecondDelay, bool inactiveAfterClick);
    void Hide();
    // With a current step: hides the button when _inactiveAfterClick, then calls the step's Skip.
    // Nothing without a running chain.
    void OnButtonClick();
};

}  // namespace Tarnel
