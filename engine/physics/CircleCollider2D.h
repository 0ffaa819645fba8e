// CircleCollider2D: a circle collider; the radius scales by the larger of the transform's x and y scales.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;

    float radius() const { return radius_; }
    // Negative radii are taken as 0.
    void SetRadius(float radius);

    detail::ColliderShape Shape(Vector2 scale) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
