// Anchor-corner codes, camera-to-camera position conversion and on-screen clamping.
#include "kit/Util/Utils/UI/RectTransformUtils.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Tarnel {

namespace {
// Anchor codes are split into a column and a row of one small table, and the reverse lookup
// compares a rectangle's anchors with those same points. Position conversion goes from world to
// screen through one camera, then back along a ray onto the target's plane. Nothing is stored
// between calls.
bool Near(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 9.9999994e-11f;
}
}  // namespace

engine::Vector2 RectTransformUtils::GetAnchorMinMaxByCorner(int corner) {
    if (corner < 0 || corner > 8) return {0.5f, 0.5f};
    static constexpr float xs[3] = {0.f, 0.5f, 1.f};
    static constexpr float ys[3] = {1.f, 0.5f, 0.f};
    // Code 5 is column 2, row 1, giving (1, 0.5), the middle right; y runs downwards from 1
    // because the codes start at the top.
    return {xs[corner % 3], ys[corner / 3]};
}

void RectTransformUtils::SetAnchorCorner(engine::RectTransform* rTrans, int corner) {
    if (!rTrans || corner < 0 || corner > 8) return;
    const auto p = GetAnchorMinMaxByCorner(corner);
    rTrans->SetAnchorMax(p);
    rTrans->SetAnchorMin(p);
}

int RectTransformUtils::GetAnchorCorner(const engine::RectTransform* rTrans) {
    if (!rTrans) return 4;
    // Lower centre, lower left, lower right, middle left, middle right, upper centre, upper left, upper
    // right.
    static constexpr int order[] = {7, 6, 8, 3, 5, 1, 0, 2};
    // Code 4 is left out because it is the fallback. The points lie at least 0.5 apart, so at most
    // one code can match.
    for (int code : order) {
        const auto p = GetAnchorMinMaxByCorner(code);
        // Both anchors must sit on the same point, so a stretched rectangle with min (0, 0) and
        // max (1, 1) gives 4.
        if (Near(rTrans->anchorMin(), p) && Near(rTrans->anchorMax(), p)) return code;
    }
    return 4;
}

engine::Vector3 RectTransformUtils::ConvertPositionBetweenTwoRectTransform(const engine::RectTransform* from,
                                                                           const engine::Camera* fromCam,
                                                                           const engine::RectTransform* to,
                                                                           const engine::Camera* toCam) {
    if (!from || !to) return {0, 0, 0};
    const engine::Vector3 fromWorld = from->position();
    const engine::Vector3 screen = fromCam ? fromCam->WorldToScreenPoint(fromWorld) : fromWorld;
    // Orthographic views: the ray runs along +z from the screen point's world position.
    const engine::Vector3 origin =
        toCam ? toCam->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{screen.x, screen.y, 0};
    const engine::Vector3 r = to->right(), u = to->up();
    // The plane's normal is right × up. It needs no normalising, since its length cancels in the
    // division for t.
    const engine::Vector3 n{r.y * u.z - r.z * u.y, r.z * u.x - r.x * u.z, r.x * u.y - r.y * u.x};
    // A normal with almost no z means the plane runs along the ray, and dividing by n.z would blow
    // up.
    if (std::fabs(n.z) < 1e-6f) return {0, 0, 0};
    const engine::Vector3 p = to->position();
    // Solves for the distance along z at which the ray meets the plane. For n = (0, 0, 1), p.z = 5
    // and origin.z = -10, t is 15 and the result has z = 5.
    const float t = (n.x * (p.x - origin.x) + n.y * (p.y - origin.y) + n.z * (p.z - origin.z)) / n.z;
    return {origin.x, origin.y, origin.z + t};
}

engine::Vector3 RectTransformUtils::KeepFullyOnScreen(const engine::RectTransform* rTrans,
                                                      const engine::RectTransform* rTransCanvas,
                                                      engine::Vector3 newPos) {
    if (!rTrans || !rTransCanvas) return newPos;
    const auto own = rTrans->sizeDelta();
    const auto canvas = rTransCanvas->sizeDelta();
    auto clamp = [](float v, float half) {
        const float lo = -half, hi = half;
        if (v < lo) return lo;
        if (v > hi) return hi;
        return v;
    };
    // A canvas 1000 wide and a rectangle 200 wide allow x from -400 to 400, measured from the
    // centre.
    newPos.x = clamp(newPos.x, (canvas.x - own.x) / 2);
    newPos.y = clamp(newPos.y, (canvas.y - own.y) / 2);
    return newPos;
}

}  // namespace Tarnel
