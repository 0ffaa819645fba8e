// CircleCollider2D: radius and its scaled shape.
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Holds a circle's local radius and builds its scaled shape on request. NaN or infinity becomes 0,
// and only a real change flags the shape for rebuilding.
void CircleCollider2D::SetRadius(float radius) {
    radius = std::isfinite(radius) ? std::max(0.f, radius) : 0.f;
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

detail::ColliderShape CircleCollider2D::Shape(Vector2 scale) const {
    detail::ColliderShape s;
    s.kind = detail::ColliderShape::Kind::Circle;
    s.center = Vector2::Scale(offset(), scale);
    // Radius 0.5 at scale (2, -3) gives 1.5.
    s.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
}

}  // namespace engine
