// Placement helpers for UI rectangles: anchor corners, crossing between two cameras, keeping on screen.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Tarnel {

// Corner codes are the nine text-anchor codes: 0 upper left .. 8 lower right, row by row.
class RectTransformUtils {
  public:
    // Sets anchor max, then min, to the corner of `corner`; codes outside 0..8 change nothing.
    static void SetAnchorCorner(engine::RectTransform* rTrans, int corner);
    // The code whose corner equals both anchors (within 1e-5); 4 when none does or for null.
    static int GetAnchorCorner(const engine::RectTransform* rTrans);
    // The corner point of `corner`; (0.5, 0.5) outside 0..8.
    static engine::Vector2 GetAnchorMinMaxByCorner(int corner);
    // The world point of `to`'s plane that toCam shows where fromCam shows `from`; (0, 0, 0) when the
    // ray misses the plane. A null camera is an overlay canvas (world units are screen pixels).
    static engine::Vector3 ConvertPositionBetweenTwoRectTransform(const engine::RectTransform* from,
                                                                  const engine::Camera* fromCam,
                                                                  const engine::RectTransform* to,
                                                                  const engine::Camera* toCam);
    // Clamps x and y of `newPos` so a rectangle of rTrans's size stays inside the canvas; z unchanged.
    static engine::Vector3 KeepFullyOnScreen(const engine::RectTransform* rTrans,
                                             const engine::RectTransform* rTransCanvas,
                                             engine::Vector3 newPos);
};

}  // namespace Tarnel
