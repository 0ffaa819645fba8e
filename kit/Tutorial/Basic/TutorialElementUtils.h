// TutorialElementUtils: the waits and the screen-point placement shared by the tutorial's screen elements.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class RectTransform;
}

namespace Tarnel {

class TutorialElementUtils {
  public:
    // Seconds as whole milliseconds: × 1000, truncated towards zero.
    static int64_t ToMilliseconds(float seconds);
    // Waits `milliseconds` of scaled game time, resumed in the frame update; 0 or less resumes in
    // the next frame. Fails with OperationCanceledException once `token` is cancelled.
    static engine::Task<void> WaitMilliseconds(int64_t milliseconds, engine::CancellationToken token = {});
    // WaitMilliseconds(ToMilliseconds(seconds)).
    static engine::Task<void> WaitSeconds(float seconds, engine::CancellationToken token = {});
    // Puts `rTrans` (anchored position) on the point of its parent rectangle's plane under
    // `screenPoint`, seen through the UI manager's camera (none: an overlay canvas). Returns false
    // and changes nothing when rTrans is null, has no rectangle parent or the point misses the plane.
    static bool PlaceOnScreenPoint(engine::RectTransform* rTrans, engine::Vector2 screenPoint);
};

}  // namespace Tarnel
