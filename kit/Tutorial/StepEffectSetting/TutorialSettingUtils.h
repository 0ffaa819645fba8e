// TutorialSettingUtils: what the step settings read from their scene targets.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace Tarnel {

class TutorialSettingUtils {
  public:
    // The target's world position as a screen point (pixels) through the UI manager's camera
    // (none: an overlay canvas); x and y only.
    static engine::Vector2 TargetScreenPoint(const engine::RectTransform& target);
    // The target's local rotation about z, in degrees.
    static float TargetEulerZ(const engine::RectTransform& target);
    // The target's local scale, x and y.
    static engine::Vector2 TargetScale(const engine::RectTransform& target);
};

}  // namespace Tarnel
