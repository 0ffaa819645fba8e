// Collider2D: joining and leaving the scene's world, settings, exact tests.
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// Ties a collider to its scene's physics world: enabling attaches it, disabling or destroying
// detaches it, and live_.world is null while it is detached. The destructor detaches quietly, so
// no exit callbacks run from it. An offset change waits for the next sync, while a trigger change
// rebuilds at once. The tests read the placement the world last stored, not the current transform.
Collider2D::~Collider2D() {
    if (live_.world) live_.world->Detach(this, true);
}

void Collider2D::OnEnable() {
    if (GameObject* go = gameObject(); go && go->scene()) detail::PhysicsWorld::For(go->scene()).Attach(this);
}

void Collider2D::OnDisable() {
    if (live_.world) live_.world->Detach(this, false);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    // Stored before Rebuild, which reads it when it attaches the collider again.
    isTrigger_ = trigger;
    // The hidden body's kind follows the flag: leave and join again.
    if (live_.world) live_.world->Rebuild(this);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // True also when the object has a Rigidbody2D whose body is not in this world.
    if (live_.world && live_.ownsBody) return nullptr;
    return GetComponent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    if (!live_.world) return false;
    // A trigger has no fixture: its shape is built inside holder, which must outlive the pointer.
    detail::PhysicsWorld::ShapeHolder holder;
    return detail::PhysicsWorld::ShapeOf(live_, holder)
        ->TestPoint(detail::PhysicsWorld::PlaceOf(live_), detail::ToPhys(p));
}

Rect Collider2D::bounds() const {
    if (!live_.world) return {};
    detail::PhysicsWorld::ShapeHolder holder;
    b2AABB box;
    detail::PhysicsWorld::ShapeOf(live_, holder)->ComputeAABB(&box, detail::PhysicsWorld::PlaceOf(live_), 0);
    const Vector2 lo = detail::FromPhys(box.lowerBound), hi = detail::FromPhys(box.upperBound);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::vector<Collider2D*> Collider2D::GetTouching() const {
    std::vector<Collider2D*> out;
    for (auto& e : live_.contacts)
        if (Collider2D* o = e.other.Get()) out.push_back(o);
    std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

void Collider2D::ResetSweep() {
    // The next step then starts its sweep at the current pose, so the collider does not count as
    // moved.
    live_.sweepFrom = false;
}

}  // namespace engine
