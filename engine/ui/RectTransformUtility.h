// RectTransformUtility: screen, world and local conversions for rect transforms through a camera.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// A null camera means a screen-space overlay canvas: world coordinates are screen pixels. Screen
// points have their origin at the bottom left, y up.
class RectTransformUtility {
  public:
    // The point of the rect's plane under the screen point, in the rect's local space (origin at the
    // pivot). False (and zero) for a null rect.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* cam = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);
};

}  // namespace engine
