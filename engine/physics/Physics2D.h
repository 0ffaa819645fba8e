// Physics2D: world settings, the layer collision matrix and the scene queries.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null: no hit
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast's length
    explicit operator bool() const { return collider != nullptr; }
};

// Main thread only. Queries look at every loaded scene's world as the last physics step left it
// (plus colliders attached since, where they were attached); SyncTransforms brings them up to date
// first. Each hit is confirmed against the exact shape. Results are ordered: lowest collider instance
// id first, ray hits nearest first (ties by id). Triggers are included.
class Physics2D {
  public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

    // Applied to dynamic bodies, scaled by their gravity scale; (0, -9.81) by default.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // World units per Box2D meter; 1 by default. Box2D's tolerances (the broad phase's 0.1 margin, the
    // contact slop) are sized for objects of 0.1 to 10 of its units: a world measured in pixels should set
    // about 100. Set it before any collider or body exists; later changes are refused with an error.
    static float lengthUnitsPerMeter();
    static void SetLengthUnitsPerMeter(float units);

    // Which layers meet which (symmetric; all by default). Layers are 0 to 31.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers `layer` meets, one bit each; sets the matching bit of each other layer too.
    static void SetLayerCollisionMask(int layer, uint32_t mask);
    static uint32_t GetLayerCollisionMask(int layer);

    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     uint32_t layerMask = AllLayers);
    // `direction` need not be unit length; a zero direction hits nothing.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                uint32_t layerMask = AllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                uint32_t layerMask = AllLayers);

    // Pushes every moved transform to its body now.
    static void SyncTransforms();
    // One physics step of every world now, with its trigger callbacks (the engine runs this in frame
    // step 2 after each round of FixedUpdate, with Time::fixedDeltaTime).
    static void Simulate(float step);

    // Colliders attached to worlds (tests and benchmarks).
    static int ColliderCount();
};

}  // namespace engine
