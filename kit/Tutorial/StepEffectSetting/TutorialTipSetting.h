// TutorialTipSetting: shows the tip bubble with a message on a target when its step shows.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "kit/Tutorial/Basic/TutorialStepSetting.h"

namespace engine {
class RectTransform;
}

namespace Tarnel {

class TutorialTipSetting : public TutorialStepSetting {
  public:
    TutorialTipSetting() = default;
    TutorialTipSetting(const TutorialTipSetting&) = default;

    // Authored in the scene.
    engine::Ref<engine::RectTransform> _rTransPoint;  // the target; its local scale x mirrors the tip
    float _delaySecond = 0;
    std::string _message;  // the text, or the localisation key when _useLingo
    bool _useLingo = true;
    bool _hideWhenNextStep = true;  // false: the tip stays up for a later step to take down

    // Awaits the tip's show on the target's screen point. Without a tip in the scene, or without a
    // target (an error line), completes at once.
    engine::Task<void> Show() override;
    // With _hideWhenNextStep awaits the tip's animated hide; else completes at once.
    engine::Task<void> Hide() override;
};

}  // namespace Tarnel
