// Rigidbody2D: the body's life in the scene's world and its settings.
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Holds the body's settings in the component and passes them to the Box2D body while one is
// attached to the scene's world. Enabling attaches it; disabling detaches it and reports trigger
// exits, while destruction detaches it quietly.
Rigidbody2D::~Rigidbody2D() {
    if (live_.world) live_.world->DetachBody(this, true);
}

void Rigidbody2D::OnEnable() {
    if (GameObject* go = gameObject(); go && go->scene())
        detail::PhysicsWorld::For(go->scene()).AttachBody(this);
}

void Rigidbody2D::OnDisable() {
    if (live_.world) live_.world->DetachBody(this, false);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (live_.world) live_.world->RebuildBody(this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = std::isfinite(scale) ? scale : 1.f;
    if (live_.body) {
        live_.body->SetGravityScale(gravityScale_);
        // A sleeping body is not integrated, so without waking it the new scale would have no
        // effect until something else did.
        live_.body->SetAwake(true);
    }
}

Vector2 Rigidbody2D::velocity() const {
    // Without a body, the last velocity set is returned.
    if (!live_.body) return velocity_;
    return detail::FromPhys(live_.body->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) v = {};
    velocity_ = v;
    if (live_.body) {
        live_.body->SetLinearVelocity(detail::ToPhys(v));
        live_.body->SetAwake(true);
    }
}

}  // namespace engine
