// RectTransformUtility: conversions through the canvas camera.
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Converts points between screen, world and a rect's own space, and tests whether a rect contains
// a screen point. The containment test calls the local conversion, which calls the world one, so
// the null check and the refresh of the rect's ancestors happen once, at the bottom of that path.
// A missing camera makes world x and y equal to screen pixels.
bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    worldPoint = {};
    if (!rect) return false;
    rect->RefreshChain();
    float z = rect->position().z;
    if (cam) {
        // The camera supplies x and y alone; the depth comes from the rect's pivot.
        Vector3 w = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        worldPoint = {w.x, w.y, z};
    } else {
        worldPoint = {screenPoint.x, screenPoint.y, z};
    }
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    localPoint = {};
    Vector3 w;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, w)) return false;
    Vector3 l = rect->InverseTransformPoint(w);
    localPoint = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    Rect r = rect->rect();
    // All four edges count as inside, so two touching rects both contain a point on their shared
    // edge.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 worldPoint) {
    if (!cam) return {worldPoint.x, worldPoint.y};
    Vector3 s = cam->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace engine
