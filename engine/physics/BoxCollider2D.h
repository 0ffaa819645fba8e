// BoxCollider2D: a rectangle collider; its size and offset scale with the transform.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

    // Width and height in the object's local units (before the transform's scale).
    Vector2 size() const { return size_; }
    // Negative sizes are taken as 0.
    void SetSize(Vector2 size);

    detail::ColliderShape Shape(Vector2 scale) const override;

  private:
    Vector2 size_{1, 1};
};

}  // namespace engine
