// TutorialFocusMaskSetting: puts the focus mask's hole on a target when its step shows.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "kit/Tutorial/Basic/TutorialStepSetting.h"
#include "kit/Util/Utils/UI/InvertMask/UIFocusMaskController.h"

namespace engine {
class RectTransform;
}

namespace Tarnel {

class TutorialFocusMaskSetting : public TutorialStepSetting {
  public:
    TutorialFocusMaskSetting() = default;
    TutorialFocusMaskSetting(const TutorialFocusMaskSetting&) = default;

    // Authored in the scene.
    engine::Ref<engine::RectTransform> _rTransPoint;  // the target; required
    UIFocusMaskController::Shape _shape = UIFocusMaskController::Shape::Circle;
    engine::Vector3 _scale{1, 1, 1};  // x and y: the hole's scale
    float _delaySecond = 0;
    bool _hideWhenNextStep = true;  // false: the mask stays up for a later step to take down

    // Awaits the mask's show on the target's screen point. Without a mask in the scene, or without
    // a target (an error line), completes at once.
    engine::Task<void> Show() override;
    // With _hideWhenNextStep awaits the mask's hide; else completes at once.
    engine::Task<void> Hide() override;
};

}  // namespace Tarnel
