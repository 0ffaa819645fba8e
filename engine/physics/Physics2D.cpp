// Physics2D: settings, the layer matrix, the step of every world and the exact-shape queries.
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"

namespace engine {
namespace detail {
namespace {

// Keeps gravity and the layer matrix in one shared object, and runs the queries and steps over
// every world. Setters hook the engine's reset first, then validate, store the value and pass the
// change on to the existing worlds. Queries gather solid colliders as Box2D fixtures and triggers,
// which have no fixture, through ForTriggersMeeting. Both kinds are filtered by layer mask, tested
// on their exact shape and sorted, so the order of worlds or of Box2D's tree does not show in the
// results.
struct Settings {
    std::array<uint32_t, 32> matrix;
    Vector2 gravity{0, -9.81f};
    Settings() { matrix.fill(Physics2D::AllLayers); }
};

Settings& G() {
    // Never freed, so code that runs during static destruction can still read it.
    static auto* s = new Settings();
    return *s;
}

}  // namespace

uint32_t& LayerRow(int layer) {
    // The mask keeps the index in range by wrapping: layer 33 gives row 1.
    return G().matrix[static_cast<size_t>(layer & 31)];
}
Vector2 CurrentGravity() {
    return G().gravity;
}
void ResetSettings() {
    // ResetAll clears the worlds before this, so no body is left with coordinates in the old
    // units.
    G() = Settings();
    g_physicsScale = PhysicsScale();
}

}  // namespace detail

namespace {

using detail::PhysicsWorld;

bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < 32) return true;
    Debug::LogError(std::string(what) + ": layer " + std::to_string(layer) + " is outside 0 to 31.");
    return false;
}

bool InMask(const Collider2D* c, uint32_t mask) {
    // Layer 3 passes when bit 3 is set, as in mask 8; a mask of 0 matches nothing.
    return (mask >> (c->gameObject()->layer() & 31)) & 1u;
}

void SortById(std::vector<Collider2D*>& v) {
    std::sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    // unique drops only neighbouring duplicates, so it has to follow the sort.
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Only collects candidates; the callers run the exact tests once the tree query has finished.
class Gather final : public b2QueryCallback {
  public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        // False would end the query at the first candidate.
        return true;
    }
};

Collider2D* ColliderOf(const b2Fixture* f) {
    // Attach stored the collider's address in the fixture's user data.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

std::vector<Collider2D*> Overlap(const b2Shape& probe, const b2Transform& xf, uint32_t mask) {
    std::vector<Collider2D*> out;
    b2AABB box;
    probe.ComputeAABB(&box, xf, 0);
    for (auto& w : PhysicsWorld::All()) {
        Gather g;
        w->world().QueryAABB(&g, box);
        // The broad phase matches enlarged boxes: each candidate is confirmed on its exact shape.
        for (b2Fixture* f : g.found) {
            Collider2D* c = ColliderOf(f);
            if (!InMask(c, mask)) continue;
            if (b2TestOverlap(&probe, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
                out.push_back(c);
        }
        // Triggers are absent from Box2D's tree, so QueryAABB above cannot have found them.
        w->ForTriggersMeeting(box, [&](Collider2D* c, const b2Shape& shape, const b2Transform& at) {
            if (InMask(c, mask) && b2TestOverlap(&probe, 0, &shape, 0, xf, at)) out.push_back(c);
        });
    }
    SortById(out);
    return out;
}

// Collects the hits of one world. Triggers are passed to Report by hand, so they get the same mask
// test and conversion as fixtures; distance stays 0 until RaycastAll fills it in.
class RayGather final : public b2RayCastCallback {
  public:
    uint32_t mask = Physics2D::AllLayers;
    std::vector<RaycastHit2D> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        return Report(ColliderOf(f), point, normal, fraction);
    }
    float Report(Collider2D* c, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        if (!InMask(c, mask)) return -1;  // skip, keep the ray whole
        RaycastHit2D h;
        h.collider = c;
        h.point = detail::FromPhys(point);
        // A unit direction, so it skips the length conversion that the point needs.
        h.normal = {normal.x, normal.y};
        h.fraction = fraction;
        hits.push_back(h);
        return 1;  // every hit; sorted afterwards
    }
};

// Longest cast; an endless ray is cut here.
constexpr float kFarthest = 1e7f;

}  // namespace

Vector2 Physics2D::gravity() {
    return detail::G().gravity;
}

void Physics2D::SetGravity(Vector2 g) {
    PhysicsWorld::EnsureHooked();  // so an engine reset restores the defaults
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
        Debug::LogError("Physics2D gravity must be finite.");
        return;
    }
    // Kept in world units. Worlds created later read it through CurrentGravity; existing ones are
    // updated below.
    detail::G().gravity = g;
    for (auto& w : PhysicsWorld::All()) w->world().SetGravity(detail::ToPhys(g));
}

float Physics2D::lengthUnitsPerMeter() {
    return detail::g_physicsScale.unitsPerMeter;
}

void Physics2D::SetLengthUnitsPerMeter(float units) {
    PhysicsWorld::EnsureHooked();
    if (!std::isfinite(units) || units <= 0) {
        Debug::LogError("SetLengthUnitsPerMeter: " + std::to_string(units) + " is not a positive length.");
        return;
    }
    // Existing bodies and shapes hold coordinates converted with the old scale and would be
    // misread under a new one.
    if (ColliderCount() > 0 || PhysicsWorld::AnyBodies()) {
        Debug::LogError("SetLengthUnitsPerMeter: set it before any collider or body joins a world.");
        return;
    }
    // Both directions are stored: 100 units gives the factors 100 and 0.01.
    detail::g_physicsScale = {units, 1 / units};
    // Worlds left empty keep running: their gravity follows the new units.
    for (auto& w : PhysicsWorld::All()) w->world().SetGravity(detail::ToPhys(detail::G().gravity));
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::EnsureHooked();  // so an engine reset restores the defaults
    if (!ValidLayer(a, "IgnoreLayerCollision") || !ValidLayer(b, "IgnoreLayerCollision")) return;
    auto& m = detail::G().matrix;
    if (ignore) {
        // Both rows change, which keeps the matrix symmetric: for layers 2 and 5, row 2 loses bit
        // 5 and row 5 loses bit 2.
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
    // The trigger pass skips pairs of unchanged colliders unless it is told that layers changed,
    // so a resting pair would otherwise keep its old state.
    PhysicsWorld::RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    // An invalid layer is logged and reported as not ignored.
    if (!ValidLayer(a, "GetIgnoreLayerCollision") || !ValidLayer(b, "GetIgnoreLayerCollision")) return false;
    return !((detail::G().matrix[a] >> b) & 1u);
}

void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) {
    PhysicsWorld::EnsureHooked();  // so an engine reset restores the defaults
    if (!ValidLayer(layer, "SetLayerCollisionMask")) return;
    auto& m = detail::G().matrix;
    m[layer] = mask;
    // Mirrors the new row into each column: layer 1 with mask 5 sets bit 1 in rows 0 and 2 and
    // clears it in the others.
    for (int other = 0; other < 32; ++other) {
        if ((mask >> other) & 1u)
            m[other] |= 1u << layer;
        else
            m[other] &= ~(1u << layer);
    }
    PhysicsWorld::RefilterAll();
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    if (!ValidLayer(layer, "GetLayerCollisionMask")) return 0;
    return detail::G().matrix[layer];
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, uint32_t mask) {
    std::vector<Collider2D*> out;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return out;
    b2AABB box;
    box.lowerBound = detail::ToPhys(p);
    // A box of no size still meets every box that contains the point.
    box.upperBound = box.lowerBound;
    for (auto& w : PhysicsWorld::All()) {
        Gather g;
        w->world().QueryAABB(&g, box);
        for (b2Fixture* f : g.found)
            if (InMask(ColliderOf(f), mask) && f->TestPoint(box.lowerBound)) out.push_back(ColliderOf(f));
        w->ForTriggersMeeting(box, [&](Collider2D* c, const b2Shape& shape, const b2Transform& at) {
            if (InMask(c, mask) && shape.TestPoint(at, box.lowerBound)) out.push_back(c);
        });
    }
    SortById(out);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 p, uint32_t mask) {
    auto all = OverlapPointAll(p, mask);
    // The list is sorted by id, so the front is the lowest id.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t mask) {
    // Radius 0 is accepted and acts as a point probe.
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius) || radius < 0)
        return {};
    b2CircleShape probe;
    probe.m_radius = detail::ToPhys(radius);
    // The probe's own centre is the origin, so the transform alone places it.
    return Overlap(probe, b2Transform(detail::ToPhys(center), b2Rot(0)), mask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t mask) {
    auto all = OverlapCircleAll(center, radius, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                uint32_t mask) {
    std::vector<RaycastHit2D> out;
    const float len = direction.magnitude();
    // Written as a negation so that a NaN length is rejected along with zero. An infinite distance
    // passes and is cut to kFarthest below.
    if (!(len > 0) || !std::isfinite(len) || !std::isfinite(origin.x) || !std::isfinite(origin.y) ||
        std::isnan(distance) || distance < 0)
        return out;
    const Vector2 dir = direction / len;
    const float reach = std::min(distance, kFarthest);
    // A ray that starts inside a shape hits it at its origin (Box2D's cast skips such shapes).
    for (Collider2D* c : OverlapPointAll(origin, mask)) {
        RaycastHit2D h;
        h.collider = c;
        h.point = origin;
        // No surface was crossed, so the normal points back along the ray; distance stays 0, which
        // sorts these hits first.
        h.normal = -dir;
        out.push_back(h);
    }
    // Box2D asserts on a ray of no length, so a zero distance yields only the hits at the origin.
    if (reach > 0) {
        const b2Vec2 from = detail::ToPhys(origin);
        const b2Vec2 to = detail::ToPhys(Vector2{origin.x + dir.x * reach, origin.y + dir.y * reach});
        for (auto& w : PhysicsWorld::All()) {
            RayGather g;
            g.mask = mask;
            w->world().RayCast(&g, from, to);
            // The triggers, as Box2D's cast reports a fixture: every hit along the whole ray.
            b2AABB rayBox;
            rayBox.lowerBound = b2Min(from, to);
            rayBox.upperBound = b2Max(from, to);
            b2RayCastInput input;
            input.p1 = from;
            input.p2 = to;
            input.maxFraction = 1;
            w->ForTriggersMeeting(rayBox, [&](Collider2D* c, const b2Shape& shape, const b2Transform& at) {
                b2RayCastOutput hit;
                if (!shape.RayCast(&hit, input, at, 0)) return;
                // Interpolates the hit point between the ends: fraction 0.25 is a quarter of the
                // way from the origin.
                g.Report(c, (1.0f - hit.fraction) * from + hit.fraction * to, hit.normal, hit.fraction);
            });
            for (auto& h : g.hits) {
                // A collider already listed as containing the origin keeps that entry at distance
                // 0.
                if (std::any_of(out.begin(), out.end(),
                                [&](const RaycastHit2D& o) { return o.collider == h.collider; }))
                    continue;
                // dir has unit length, so the fraction scales straight to world units: 0.25 of a
                // reach of 8 is 2.
                h.distance = h.fraction * reach;
                out.push_back(h);
            }
        }
    }
    // Relative to the cut reach, so a hit 100 units along an endless ray has fraction 0.00001.
    for (auto& h : out) h.fraction = reach > 0 ? h.distance / reach : 0;
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Equal distances, such as several shapes around the origin, need the id to give a stable
        // order.
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    auto all = RaycastAll(origin, direction, distance, mask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

void Physics2D::SyncTransforms() {
    // Moves bodies and refreshes shapes only; no trigger events are found or delivered until a
    // step.
    for (auto& w : PhysicsWorld::All()) w->Sync();
}

void Physics2D::Simulate(float step) {
    // A bad step becomes 0 rather than returning, so transforms are still synced and trigger
    // events delivered.
    if (!std::isfinite(step) || step < 0) step = 0;
    // Done before the count is taken, since it shifts the worlds' places in the list.
    PhysicsWorld::DropEmpty();
    // Worlds made by callbacks wait for the next step.
    const size_t n = PhysicsWorld::All().size();
    // The list is read afresh each turn: a callback that adds a world can reallocate it, which
    // would invalidate a range loop's iterators.
    for (size_t i = 0; i < n && i < PhysicsWorld::All().size(); ++i) PhysicsWorld::All()[i]->Step(step);
}

int Physics2D::ColliderCount() {
    int n = 0;
    for (auto& w : PhysicsWorld::All()) n += w->colliderCount();
    return n;
}

}  // namespace engine
