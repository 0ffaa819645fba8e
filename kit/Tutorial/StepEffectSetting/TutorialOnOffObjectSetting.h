// TutorialOnOffObjectSetting: switches scene objects off when its step shows and on again after a delay.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "kit/Tutorial/Basic/TutorialStepSetting.h"

namespace engine {
class GameObject;
}

namespace Tarnel {

class TutorialOnOffObjectSetting : public TutorialStepSetting {
  public:
    TutorialOnOffObjectSetting() = default;
    TutorialOnOffObjectSetting(const TutorialOnOffObjectSetting&) = default;

    // Authored in the scene.
    std::vector<engine::Ref<engine::GameObject>> _lstObjs;
    int _delayMilisecond = 0;
    bool _isHide = false;  // the step's hide deactivates the objects

    // Deactivates every object in order, then after _delayMilisecond ms of scaled time (at once for
    // 0 or less) activates them again in order; completes at once. The routine runs to its end even
    // when the step hides first.
    engine::Task<void> Show() override;
    // With _isHide, deactivates every object in order; completes at once.
    engine::Task<void> Hide() override;
};

}  // namespace Tarnel
