// TutorialHandTouchSetting: the pointing hand taps on a target while its step is up.
#pragma once

#include "engine/core/Ref.h"
#include "kit/Tutorial/Basic/TutorialStepSetting.h"

namespace engine {
class RectTransform;
}

namespace Tarnel {

class TutorialHandTouchSetting : public TutorialStepSetting {
  public:
    TutorialHandTouchSetting() = default;
    TutorialHandTouchSetting(const TutorialHandTouchSetting&) = default;

    // Authored in the scene.
    engine::Ref<engine::RectTransform> _rTransPoint;  // the target; its rotation and scale pose the hand
    bool _showCircle = true;
    float _delaySecond = 0;

    // Awaits the hand's touch on the target's screen point, posed by the target's local rotation
    // about z and local scale. Without a target or a hand, completes at once.
    engine::Task<void> Show() override;
    // Hides the hand; completes at once.
    engine::Task<void> Hide() override;
};

}  // namespace Tarnel
