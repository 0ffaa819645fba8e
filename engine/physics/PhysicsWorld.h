// PhysicsWorld: one Box2D world per scene, its colliders and bodies, the step and the trigger events.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace engine::detail {

// World units per Box2D unit (Physics2D::SetLengthUnitsPerMeter) and its inverse.
struct PhysicsScale {
    float unitsPerMeter = 1;
    float metersPerUnit = 1;
};
extern PhysicsScale g_physicsScale;
inline float ToPhys(float v) {
    return v * g_physicsScale.metersPerUnit;
}
inline b2Vec2 ToPhys(Vector2 v) {
    return {ToPhys(v.x), ToPhys(v.y)};
}
inline float FromPhys(float v) {
    return v * g_physicsScale.unitsPerMeter;
}
inline Vector2 FromPhys(b2Vec2 v) {
    return {FromPhys(v.x), FromPhys(v.y)};
}

// Main thread only. Colliders and bodies register while enabled and leave in OnDisable or their
// destructor. Box2D holds the bodies and the solid colliders' fixtures and makes their contacts; a
// trigger is a shape kept here, placed by its transform (or its rigidbody's body), and the trigger pairs
// are found here after each Box2D step (a trigger over a crowd would make Box2D's per-body contact lists
// quadratic, and its broad phase would pair every moved trigger for nothing). The contact lists here are
// the truth the game was told; removals through them are quiet.
class PhysicsWorld final : b2ContactFilter {
  public:
    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld() override;

    Scene* scene() const { return scene_; }
    b2World& world() { return world_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    bool empty() const { return colliders_.empty() && bodies_.empty(); }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }

    // The world of a scene, made on first use. Empty worlds are dropped at the next step.
    static PhysicsWorld& For(Scene* scene);
    static const std::vector<std::unique_ptr<PhysicsWorld>>& All();
    static void DropEmpty();
    static bool AnyBodies();
    // Drops every world and the settings (engine reset).
    static void ResetAll();
    // Registers the physics step, the reset and the deactivation hook with the engine, once.
    static void EnsureHooked();

    void Attach(Collider2D* c);
    // Reports the collider's exits (unless `quiet`), then removes its fixture and hidden body (a solid
    // collider's).
    void Detach(Collider2D* c, bool quiet);
    // Detach and attach again: exits now, enters after the next step.
    void Rebuild(Collider2D* c);
    void AttachBody(Rigidbody2D* rb);
    // Takes the body's colliders off it (exits unless `quiet`) and frees it; the colliders still
    // enabled go back on hidden bodies.
    void DetachBody(Rigidbody2D* rb, bool quiet);
    // Type change: the body's contacts are remade, so its colliders are rebuilt.
    void RebuildBody(Rigidbody2D* rb);

    // Reads every transform and pushes what moved.
    void Sync();
    void Step(float dt);

    // Exits of every trigger contact of `c`, lowest pair first, to both objects. Quiet: lists only.
    static void ReportExits(Collider2D* c, bool quiet);
    // Exits of the colliders of an object that is about to be deactivated, before any OnDisable.
    static void OnObjectDeactivating(GameObject* go);

    // World pose of an object as the physics sees it: position, z rotation, lossy scale.
    static ColliderPose PoseOf(const Transform* t);
    static b2Transform ToB2(const ColliderPose& pose);
    // Fills a Box2D shape for a collider shape (a box becomes a polygon without skin).
    static void MakeShape(const ColliderShape& s, b2CircleShape& circle, b2PolygonShape& box, b2Shape*& out);
    // A collider's Box2D shape: its fixture's, or (a trigger) one made in `holder`.
    struct ShapeHolder {
        b2CircleShape circle;
        b2PolygonShape box;
    };
    static const b2Shape* ShapeOf(const ColliderLive& L, ShapeHolder& holder);
    // Where the collider's shape is placed: its body's transform, or (a trigger without a rigidbody)
    // the pose the last sync read.
    static b2Transform PlaceOf(const ColliderLive& L);
    // Added around a shape's box before it is matched with another box: b2TestOverlap counts shapes a
    // hair apart as touching.
    static constexpr float kBoxSlack = 1e-3f;
    // Calls f(collider, shape, place) for each trigger whose box meets `box` (Box2D's queries see only
    // the solid colliders).
    template <class F>
    void ForTriggersMeeting(const b2AABB& box, F&& f) const {
        for (Collider2D* c : colliders_) {
            const ColliderLive& L = c->live_;
            if (L.fixture || (L.body && !L.body->IsEnabled())) continue;
            ShapeHolder holder;
            const b2Shape* shape = ShapeOf(L, holder);
            const b2Transform xf = PlaceOf(L);
            b2AABB own;
            shape->ComputeAABB(&own, xf, 0);
            own.lowerBound -= b2Vec2(kBoxSlack, kBoxSlack);
            own.upperBound += b2Vec2(kBoxSlack, kBoxSlack);
            if (b2TestOverlap(own, box)) f(c, *shape, xf);
        }
    }
    static bool Meets(int layerA, int layerB);
    static void RefilterAll();
    static void Refilter(ColliderLive& L);

  private:
    struct PairEvent {
        Ref<Collider2D> a, b;  // a has the lower instance id
        uint64_t ka = 0, kb = 0;
        bool enter = false;
        uint32_t seq = 0;
    };
    struct CellEntry {
        uint64_t key;
        Collider2D* collider;
        int next;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    static TriggerContact* FindContact(Collider2D* self, const Collider2D* other);
    // Removes `otherId` from `self`'s list; true when it was there, with whether it was heard.
    static bool TakeContact(Collider2D* self, uint64_t otherId, bool* heard);
    void RemoveFromList(Collider2D* c);
    // Frees the collider's fixture and hidden body (if it has them) and forgets it; no callbacks.
    void Release(Collider2D* c);
    // The trigger pairs overlapping now against those told: enters and exits for Deliver. Each collider
    // on a dynamic body looks for what it overlaps; a pair of two dynamic ones belongs to the lower id.
    void FindTriggerPairs();
    struct HitQuery;
    // The broad phase of the trigger pass: a grid of the colliders' boxes, made once a step, which
    // sends a query every collider whose box meets the query's box.
    void BuildTriggerGrid();
    // The grid of one layer: its items are triggerByLayer_[from, to).
    void BuildLayerGrid(int layer, size_t from, size_t to);
    // Still: the querying collider and the layers are as in the pass before (see HitQuery).
    template <bool Still>
    void QueryTriggerGrid(HitQuery& query, const b2AABB& box);
    // A trigger without a rigidbody, or a collider on a dynamic rigidbody: what can meet what never moves.
    static bool Mobile(const Collider2D* c);
    // Whether `me` (mobile) looks for its pair with `o`: a fixed one always; of two mobile ones, a
    // rigidbody's before a hidden body's, then the lower id.
    static bool Looks(const Collider2D* me, const Collider2D* o);
    // The colliders of `go` in this world's list that `keep` accepts, in list order.
    template <class Keep>
    std::vector<Ref<Collider2D>> ListedOf(const GameObject* go, Keep keep) const;
    void Push(Collider2D* c, const ColliderPose& pose);
    void UpdateShape(Collider2D* c);
    void SweepFastMovers();
    // Whether shape `s` (turned as `pose`) moved from centre `from` to `to` touches `o` where it is now.
    static bool SweptTouches(const ColliderShape& s, const ColliderPose& pose, Vector2 from, Vector2 to,
                             Collider2D* o);
    void Deliver();
    b2Body* MakeHiddenBody(Collider2D* c);

    Scene* scene_;
    b2World world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<PairEvent> events_;
    std::vector<PairEvent> delivering_;
    std::vector<std::pair<uint64_t, uint64_t>> swept_;
    // Trigger pass scratch: the pairs entering at this step (sorted), one collider's hits and told ones.
    std::vector<std::pair<uint64_t, uint64_t>> entering_;
    std::vector<Collider2D*> hits_, told_;
    uint64_t pairStamp_ = 0;
    uint64_t passCount_ = 0;  // trigger passes so far
    bool refiltered_ = true;  // a layer or its row changed since the last trigger pass
    // Swept test scratch, kept between steps so a step does not allocate.
    std::vector<Collider2D*> fast_, big_, candidates_;
    std::vector<CellEntry> grid_;
    std::vector<int> heads_;
    uint32_t sweepStamp_ = 0;
    // The trigger grid: each collider's box, the cells holding them, the boxes too big for cells.
    struct GridItem {
        b2AABB box;
        const b2Shape* shape = nullptr;
        b2Transform xf;
        b2Body* body = nullptr;  // null for a trigger without a rigidbody
        Collider2D* collider = nullptr;
        GameObject* go = nullptr;
        uint64_t id = 0;
        b2Vec2 center{0, 0};  // circles: the world centre and radius
        float radius = 0;
        int layer = 0;
        bool circle = false, trigger = false, ownsBody = false, mobile = false;
        bool changed = true;  // new to this pass, or placed otherwise than in the one before
    };
    // One grid per layer keeps each item of that layer once, in the cell of its box's centre; a query
    // reads the grids of the layers it meets, at the cells of the centres that can reach its box (its box
    // grown by the largest half size in that grid).
    struct GridEntry {
        b2AABB box;
        int item;
    };
    struct LayerGrid {
        int layer = 0;
        float inv = 1;           // cells per Box2D unit
        int64_t x0 = 0, y0 = 0;  // the first cell's column and row
        int64_t w = 0, h = 0;    // columns and rows
        b2Vec2 reach{0, 0};      // the largest half size in the grid, with the slack of a meeting
        size_t starts = 0;       // where its cells begin in triggerStarts_
    };
    std::vector<GridItem> triggerItems_;
    std::vector<b2AABB> triggerBoxes_;        // the items' boxes, by item
    std::vector<ShapeHolder> triggerShapes_;  // the triggers' shapes, by collider
    std::vector<GridEntry> triggerEntries_;   // by grid, then by cell, row after row
    std::vector<uint32_t> triggerStarts_;  // where each cell's entries start (one more than cells, by grid)
    std::vector<int64_t> triggerCellOf_;   // scratch: each item's cell (x then y), or none for big ones
    // The big items' indices (looked at by every query), the item of each collider (or -1).
    std::vector<int> triggerBig_, triggerItemOf_;
    std::vector<int> triggerChanged_;  // the items new to this pass or placed otherwise, in item order
    std::vector<int> triggerByLayer_;  // scratch: the items grouped by layer
    std::vector<LayerGrid> triggerGrids_;
    bool triggerLinear_ = false;  // too few colliders for cells: each query looks at every one
    static constexpr size_t kTriggerGridFrom = 128;
};

// Sends OnTriggerEnter2D / OnTriggerExit2D to every enabled behaviour of `self`'s object, about `other`.
void CallTrigger(Collider2D* self, Collider2D* other, bool enter);

}  // namespace engine::detail
