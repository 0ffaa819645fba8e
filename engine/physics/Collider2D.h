// Collider2D: the base of the 2D collider shapes; trigger flag, offset and the trigger contacts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

namespace detail {
class PhysicsWorld;

// A collider's shape in the frame of its object's position and rotation, scale applied.
struct ColliderShape {
    enum class Kind { Circle, Box } kind = Kind::Circle;
    Vector2 center;       // offset × scale
    float radius = 0;     // circles
    Vector2 halfExtents;  // boxes
    bool operator==(const ColliderShape&) const = default;
};

// Where a collider was seen at a physics step: world position, rotation (radians), scale.
struct ColliderPose {
    Vector2 position;
    float angle = 0;
    Vector2 scale{1, 1};
    bool operator==(const ColliderPose&) const = default;
};

// One trigger contact the game has been told about. `heard`: this collider's object got the enter.
struct TriggerContact {
    Ref<Collider2D> other;
    bool heard = false;
};

// Run-time state of a collider in its world. A copy starts detached (a clone is in no world yet).
struct ColliderLive {
    ColliderLive() = default;
    ColliderLive(const ColliderLive&) {}
    ColliderLive& operator=(const ColliderLive&) { return *this; }
    // Back to detached (assignment keeps the state, as a clone must not take it).
    void Clear() {
        std::destroy_at(this);
        std::construct_at(this);
    }

    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;        // the attached rigidbody's, a solid one's hidden body, or none (a trigger)
    b2Fixture* fixture = nullptr;  // solid colliders only: a trigger's shape is made from `shape`
    Rigidbody2D* rigidbody = nullptr;  // the rigidbody whose body it is on
    bool ownsBody = false;             // not on a rigidbody
    bool dirtyShape = false;           // shape settings changed since the fixture was made
    bool sweepFrom = false;            // stepPose is from a step (not a fresh attach)
    bool movedThisStep = false;
    int layer = 0;
    int index = -1;           // place in the world's collider list
    uint32_t sweepStamp = 0;  // last swept test that looked at this collider
    uint64_t pairStamp = 0;   // the trigger pass's mark: told of, and found again
    // The last trigger pass that placed it (0: none since it attached), and how: a pair of two
    // colliders that both took part in the pass before, unchanged, is as that pass left it.
    uint64_t passStamp = 0;
    bool passChanged = true;  // at passStamp: new to the pass, or placed otherwise than in the one before
    bool passMobile = false;
    const b2Body* passBody = nullptr;
    float passPlace[4] = {};  // the shape's placing: position x, y, rotation sine, cosine
    ColliderShape passShape;
    ColliderShape shape;      // as the fixture (or the trigger pass) has it
    ColliderPose pose;        // last read from the transform (and pushed to the body)
    ColliderPose stepPose;    // where the last step saw it
    ColliderPose sweepStart;  // where the step before saw it: the start of this step's swept test
    std::vector<TriggerContact> contacts;
};
}  // namespace detail

// A collider joins its scene's physics world while it is enabled on an active object. Without a
// Rigidbody2D on the same object a solid one gets a hidden kinematic body, and a trigger is placed by its
// transform alone (it still meets triggers that never move). Positions are read from the transform
// before each physics step. OnTriggerEnter2D / OnTriggerExit2D go to every enabled behaviour of both
// objects after the step; a collider that is disabled, deactivated or destroyed reports an exit at once
// for every contact it was in. Two colliders of one object never meet.
class Collider2D : public Behaviour {
  public:
    Collider2D() { isCollider_ = true; }
    Collider2D(const Collider2D&) = default;
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // In the object's local units; scaled by the transform's lossy scale.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    Rigidbody2D* attachedRigidbody() const;

    // Exact tests against the shape where the last physics step (or the attach) placed it.
    bool OverlapPoint(Vector2 worldPoint) const;
    // World-space axis-aligned box of the shape at that place (no margin); zero while detached.
    Rect bounds() const;
    // Colliders this one touches as the game was told (entered and not yet exited), lowest id first.
    std::vector<Collider2D*> GetTouching() const;

    // The next step takes the current position as a jump: no swept test from the last one. Call after
    // moving a trigger to a new place (a respawn) so it touches nothing on the way.
    void ResetSweep();

    // The shape in its object's frame, for the given lossy scale.
    virtual detail::ColliderShape Shape(Vector2 scale) const = 0;

    void OnEnable() final;
    void OnDisable() final;

  protected:
    // Subclasses call this when their size changes: the fixture is rebuilt before the next step.
    void ShapeChanged() { live_.dirtyShape = true; }

  private:
    friend class detail::PhysicsWorld;
    friend class Rigidbody2D;

    bool isTrigger_ = false;
    Vector2 offset_;
    detail::ColliderLive live_;
};

}  // namespace engine
