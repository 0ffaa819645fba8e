// TutorialHandMoveSetting: the pointing hand glides along a path of targets while its step shows.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "kit/Tutorial/Basic/TutorialStepSetting.h"

namespace engine {
class RectTransform;
}

namespace Tarnel {

class TutorialHandMoveSetting : public TutorialStepSetting {
  public:
    TutorialHandMoveSetting() = default;
    TutorialHandMoveSetting(const TutorialHandMoveSetting&) = default;

    // Authored in the scene.
    std::vector<engine::Ref<engine::RectTransform>> _lstPoints;  // the path; required
    int _delaySecond = 0;                                        // whole seconds
    float _durSecond = 0.5f;                                     // per segment
    bool _isLoop = true;

    // Awaits the hand's move through the targets' screen points (each posed by its target's rotation
    // and scale). The move makes one pass, so the step is Shown after the delay plus one _durSecond
    // per segment. Without a hand, completes at once; a missing point is left out with an error line.
    engine::Task<void> Show() override;
    // Hides the hand; completes at once.
    engine::Task<void> Hide() override;
};

}  // namespace Tarnel
