// BoxCollider2D: size and its scaled shape.
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Holds a rectangle's local size and builds its scaled shape on request. NaN or infinite sizes
// become 0, and a real change only flags the shape, which the world's next sync rebuilds.
void BoxCollider2D::SetSize(Vector2 size) {
    auto clean = [](float v) { return std::isfinite(v) ? std::max(0.f, v) : 0.f; };
    size = {clean(size.x), clean(size.y)};
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

detail::ColliderShape BoxCollider2D::Shape(Vector2 scale) const {
    detail::ColliderShape s;
    s.kind = detail::ColliderShape::Kind::Box;
    s.center = Vector2::Scale(offset(), scale);
    // A mirrored scale must not give negative extents: width 2 at scale -3 gives 3.
    s.halfExtents = {size_.x * 0.5f * std::fabs(scale.x), size_.y * 0.5f * std::fabs(scale.y)};
    return s;
}

}  // namespace engine
