// UIAffine: the 2D affine map the UI pass uses from a rect's local space to screen pixels.
#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct UIAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static UIAffine Local(Vector3 p, float rotDeg, Vector3 s) {
        if (rotDeg == 0) return {s.x, 0, 0, s.y, p.x, p.y};
        float r = rotDeg * Mathf::Deg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
    }
    // Three mapped points define the map: origin, origin + x, origin + y.
    static UIAffine FromPoints(Vector2 o, Vector2 px, Vector2 py) {
        return {px.x - o.x, px.y - o.y, py.x - o.x, py.y - o.y, o.x, o.y};
    }
    UIAffine operator*(const UIAffine& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float Determinant() const { return a * d - b * c; }
    // False when the map is degenerate (a zero scale).
    bool Inverse(Vector2 p, Vector2& out) const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return false;
        float x = p.x - tx, y = p.y - ty;
        out = {(d * x - c * y) / det, (-b * x + a * y) / det};
        return true;
    }
    bool AxisAligned() const { return b == 0 && c == 0; }
};

}  // namespace engine
