// Rigidbody2D: a simulated body for the colliders of its object (dynamic, kinematic or static).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

class b2Body;

namespace engine {

namespace detail {
class PhysicsWorld;

// Run-time state of a body in its world. A copy starts without a body.
struct BodyLive {
    BodyLive() = default;
    BodyLive(const BodyLive&) {}
    BodyLive& operator=(const BodyLive&) { return *this; }
    void Clear() {
        std::destroy_at(this);
        std::construct_at(this);
    }

    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;
    int index = -1;  // place in the world's body list
    // Where the last step left the body (written to the transform); a different transform is a move
    // made by the game, pushed to the body before the next step.
    Vector2 position;
    float angle = 0;
    // The transform's pose as the last sync read it, for the colliders on the body's object.
    ColliderPose pose;
};
}  // namespace detail

enum class RigidbodyType2D {
    Dynamic,    // moved by gravity and velocity, pushed by solid colliders
    Kinematic,  // moved by its velocity only
    Static,     // never moves by itself
};

// The body takes the colliders on the same object (not those of children). After each step the
// transform takes the body's position and rotation; a transform moved by the game moves the body.
class Rigidbody2D : public Component {
  public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    // Multiplies the world's gravity (Physics2D::gravity); 1 by default.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // World units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);

    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class detail::PhysicsWorld;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    Vector2 velocity_;
    detail::BodyLive live_;
};

}  // namespace engine
