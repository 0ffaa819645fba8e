// TutorialOverlaySetting: shows the tutorial overlay when its step shows; by default it stays up.
#pragma once

#include "kit/Tutorial/Basic/TutorialStepSetting.h"

namespace Tarnel {

class TutorialOverlaySetting : public TutorialStepSetting {
  public:
    TutorialOverlaySetting() = default;
    TutorialOverlaySetting(const TutorialOverlaySetting&) = default;

    // Authored in the scene.
    int _alpha = 168;  // opacity on the 0 to 255 scale
    bool _raycastTarget = true;
    float _delaySecond = 0;
    bool _hideWhenNextStep = false;  // false: the overlay stays up for a later step to take down

    // Awaits the overlay's show at _alpha / 255. Without an overlay in the scene, completes at once.
    engine::Task<void> Show() override;
    // With _hideWhenNextStep awaits the overlay's hide; else completes at once.
    engine::Task<void> Hide() override;

    // _alpha / 255, the overlay's opacity.
    float Alpha01() const { return static_cast<float>(_alpha) / 255.f; }
};

}  // namespace Tarnel
