// PhysicsWorld: attach and detach, the step (sync, Box2D, swept test of fast movers) and event delivery.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Prefetch.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine::detail {

PhysicsScale g_physicsScale;

namespace {

struct PhysicsState {
    std::vector<std::unique_ptr<PhysicsWorld>> worlds;
    bool hooked = false;
};

// Never freed, like the engine's other module tables.
PhysicsState& P() {
    static auto* p = new PhysicsState();
    return *p;
}

Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

b2Vec2 V(Vector2 v) {
    return ToPhys(v);
}

// Sends the exit of one told pair to the sides that heard its enter, lower id first.
void SendExit(Collider2D* a, Collider2D* b, bool aHeard, bool bHeard) {
    Ref<Collider2D> ra(a), rb(b);
    if (aHeard) CallTrigger(a, b, false);
    if (bHeard && ra.Get() && rb.Get()) CallTrigger(b, a, false);
}

// Point `local` of a shape frame placed at `pose` (rotation only; the scale is already in the shape).
Vector2 Place(const ColliderPose& pose, Vector2 local) {
    if (pose.angle == 0) return pose.position + local;
    float c = std::cos(pose.angle), s = std::sin(pose.angle);
    return {pose.position.x + c * local.x - s * local.y, pose.position.y + s * local.x + c * local.y};
}

}  // namespace

// Defined with the settings in Physics2D.cpp.
uint32_t& LayerRow(int layer);
Vector2 CurrentGravity();
void ResetSettings();

TriggerContact* PhysicsWorld::FindContact(Collider2D* self, const Collider2D* other) {
    for (auto& e : self->live_.contacts)
        if (e.other.InstanceId() == other->GetInstanceID()) return &e;
    return nullptr;
}

bool PhysicsWorld::TakeContact(Collider2D* self, uint64_t otherId, bool* heard) {
    auto& list = self->live_.contacts;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].other.InstanceId() == otherId) {
            *heard = list[i].heard;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    return false;
}

void PhysicsWorld::RemoveFromList(Collider2D* c) {
    const int i = c->live_.index;
    if (i >= 0 && i < static_cast<int>(colliders_.size()) && colliders_[i] == c) {
        colliders_[i] = colliders_.back();
        colliders_[i]->live_.index = i;
        colliders_.pop_back();
    }
}

PhysicsWorld::PhysicsWorld(Scene* scene) : scene_(scene), world_(ToPhys(CurrentGravity())) {
    world_.SetContactFilter(this);
}

PhysicsWorld::~PhysicsWorld() {
    // The b2World frees every body and fixture; what still points at them forgets them.
    for (Collider2D* c : colliders_) c->live_.Clear();
    for (Rigidbody2D* rb : bodies_) rb->live_.Clear();
}

void PhysicsWorld::EnsureHooked() {
    auto& p = P();
    if (p.hooked) return;
    p.hooked = true;
    Engine::AddStepHook(FrameStep::Physics, [] { Physics2D::Simulate(Time::fixedDeltaTime()); });
    Engine::AddResetHook([] { ResetAll(); });
    Engine::AddDeactivateHook([](GameObject* go) { OnObjectDeactivating(go); });
}

PhysicsWorld& PhysicsWorld::For(Scene* scene) {
    EnsureHooked();
    auto& p = P();
    for (auto& w : p.worlds)
        if (w->scene_ == scene) return *w;
    p.worlds.push_back(std::make_unique<PhysicsWorld>(scene));
    return *p.worlds.back();
}

const std::vector<std::unique_ptr<PhysicsWorld>>& PhysicsWorld::All() {
    return P().worlds;
}

bool PhysicsWorld::AnyBodies() {
    for (auto& w : P().worlds)
        if (!w->bodies_.empty()) return true;
    return false;
}

void PhysicsWorld::DropEmpty() {
    std::erase_if(P().worlds, [](const std::unique_ptr<PhysicsWorld>& w) { return w->empty(); });
}

void PhysicsWorld::ResetAll() {
    P().worlds.clear();
    ResetSettings();
}

bool PhysicsWorld::Meets(int layerA, int layerB) {
    return (LayerRow(layerA) >> (layerB & 31)) & 1u;
}

void PhysicsWorld::Refilter(ColliderLive& L) {
    if (L.world) L.world->refiltered_ = true;
    if (!L.fixture) return;  // a trigger: the trigger pass reads the layer each step
    L.fixture->Refilter();
    // Box2D looks for the new pairs of a refiltered fixture only after a move (or a solver step).
    L.body->SetTransform(L.body->GetPosition(), L.body->GetAngle());
    L.body->SetAwake(true);
}

void PhysicsWorld::RefilterAll() {
    for (auto& w : P().worlds) {
        w->refiltered_ = true;
        for (Collider2D* c : w->colliders_)
            if (c->live_.fixture) Refilter(c->live_);
    }
}

ColliderPose PhysicsWorld::PoseOf(const Transform* start) {
    // The place from the transform's world map (kept between reads); the turn and scale are the
    // chain's sum and product.
    const Vector3 p = start->position();
    float deg = 0, sx = 1, sy = 1;
    for (const Transform* t = start; t; t = t->parent()) {
        deg += t->localEulerAngles().z;
        const Vector3 ls = t->localScale();
        sx *= ls.x;
        sy *= ls.y;
    }
    return {{p.x, p.y}, deg * Mathf::Deg2Rad, {sx, sy}};
}

b2Transform PhysicsWorld::ToB2(const ColliderPose& pose) {
    // Unturned (the common case): the sine and cosine of +0 without computing them.
    b2Rot rot;
    if (pose.angle == 0 && !std::signbit(pose.angle))
        rot.SetIdentity();
    else
        rot.Set(pose.angle);
    return b2Transform(V(pose.position), rot);
}

const b2Shape* PhysicsWorld::ShapeOf(const ColliderLive& L, ShapeHolder& holder) {
    if (L.fixture) return L.fixture->GetShape();
    b2Shape* shape = nullptr;
    MakeShape(L.shape, holder.circle, holder.box, shape);
    return shape;
}

b2Transform PhysicsWorld::PlaceOf(const ColliderLive& L) {
    return L.body ? L.body->GetTransform() : ToB2(L.pose);
}

void PhysicsWorld::MakeShape(const ColliderShape& s, b2CircleShape& circle, b2PolygonShape& box,
                             b2Shape*& out) {
    if (s.kind == ColliderShape::Kind::Circle) {
        circle.m_p = V(s.center);
        circle.m_radius = ToPhys(s.radius);
        out = &circle;
    } else {
        // A box of no width still needs an area for Box2D; a tiny one touches nothing in practice.
        box.SetAsBox(std::max(ToPhys(s.halfExtents.x), 1e-6f), std::max(ToPhys(s.halfExtents.y), 1e-6f),
                     V(s.center), 0);
        box.m_radius = 0;  // the exact rectangle, no skin
        out = &box;
    }
}

b2Body* PhysicsWorld::MakeHiddenBody(Collider2D* c) {
    b2BodyDef def;
    // A solid collider without a rigidbody is moved, never pushed: kinematic.
    def.type = b2_kinematicBody;
    def.position = V(c->live_.pose.position);
    def.angle = c->live_.pose.angle;
    def.gravityScale = 0;
    def.fixedRotation = true;
    return world_.CreateBody(&def);
}

void PhysicsWorld::Attach(Collider2D* c) {
    if (c->live_.world || !c->gameObject()) return;
    ColliderLive& L = c->live_;
    L.world = this;
    L.layer = c->gameObject()->layer() & 31;
    L.pose = PoseOf(c->transform());
    L.stepPose = L.sweepStart = L.pose;
    L.sweepFrom = false;
    L.movedThisStep = false;
    L.dirtyShape = false;
    L.passStamp = 0;
    Rigidbody2D* rb = c->gameObject()->GetComponent<Rigidbody2D>();
    L.shape = c->Shape(L.pose.scale);
    if (rb && rb->live_.world == this && rb->live_.body) {
        L.body = rb->live_.body;
        L.rigidbody = rb;
        L.ownsBody = false;
    } else {
        // A trigger needs no body of its own: it is placed by its pose.
        L.body = c->isTrigger_ ? nullptr : MakeHiddenBody(c);
        L.ownsBody = true;
    }
    L.index = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
    if (c->isTrigger_) return;  // its pairs are the trigger pass's, its shape is kept here
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape* shape = nullptr;
    MakeShape(L.shape, circle, box, shape);
    b2FixtureDef def;
    def.shape = shape;
    def.isSensor = c->isTrigger_;
    def.density = 1;
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    L.fixture = L.body->CreateFixture(&def);
}

void PhysicsWorld::Detach(Collider2D* c, bool quiet) {
    if (c->live_.world != this) return;
    const uint32_t slot = c->SlotIndex();
    const uint64_t id = c->GetInstanceID();
    ReportExits(c, quiet);
    // A callback may have freed the collider (its destructor detached it) or re-enabled it.
    if (!Object::IsAlive(slot, id) || c->live_.world != this) return;
    if (!quiet && c->isActiveAndEnabled() && c->gameObject()->scene() == scene_) return;
    Release(c);
}

void PhysicsWorld::Release(Collider2D* c) {
    ColliderLive& L = c->live_;
    if (L.ownsBody) {
        if (L.body) world_.DestroyBody(L.body);
    } else if (L.fixture) {
        L.body->DestroyFixture(L.fixture);
    }
    RemoveFromList(c);
    L.Clear();
}

void PhysicsWorld::Rebuild(Collider2D* c) {
    const uint32_t slot = c->SlotIndex();
    const uint64_t id = c->GetInstanceID();
    ReportExits(c, false);
    if (!Object::IsAlive(slot, id) || c->live_.world != this) return;
    // Quiet now: the exits went out above.
    Release(c);
    if (c->isActiveAndEnabled() && c->gameObject()->scene()) For(c->gameObject()->scene()).Attach(c);
}

template <class Keep>
std::vector<Ref<Collider2D>> PhysicsWorld::ListedOf(const GameObject* go, Keep keep) const {
    // A body's colliders are its object's: its components are read instead of the whole list (without
    // an object, the whole list).
    std::vector<Collider2D*> found;
    auto listed = [this](const Collider2D* c) {
        const int i = c->live_.index;
        return c->live_.world == this && i >= 0 && i < static_cast<int>(colliders_.size()) &&
               colliders_[i] == c;
    };
    if (go) {
        for (auto& comp : go->components())
            if (comp->IsCollider())
                if (auto* c = static_cast<Collider2D*>(comp.get()); listed(c) && keep(c)) found.push_back(c);
    } else {
        for (Collider2D* c : colliders_)
            if (keep(c)) found.push_back(c);
    }
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->live_.index < b->live_.index; });
    return {found.begin(), found.end()};
}

void PhysicsWorld::AttachBody(Rigidbody2D* rb) {
    if (rb->live_.world || !rb->gameObject()) return;
    BodyLive& L = rb->live_;
    L.world = this;
    b2BodyDef def;
    switch (rb->type_) {
        case RigidbodyType2D::Dynamic:
            def.type = b2_dynamicBody;
            break;
        case RigidbodyType2D::Kinematic:
            def.type = b2_kinematicBody;
            break;
        case RigidbodyType2D::Static:
            def.type = b2_staticBody;
            break;
    }
    GameObject* go = rb->gameObject();
    const ColliderPose pose = PoseOf(go->transform());
    def.position = V(pose.position);
    def.angle = pose.angle;
    def.gravityScale = rb->gravityScale_;
    def.linearVelocity = V(rb->velocity_);
    L.body = world_.CreateBody(&def);
    L.position = pose.position;
    L.angle = pose.angle;
    L.index = static_cast<int>(bodies_.size());
    bodies_.push_back(rb);
    // Colliders of the object move onto the body.
    const std::vector<Ref<Collider2D>> mine = ListedOf(go, [](const Collider2D*) { return true; });
    for (auto& r : mine)
        if (Collider2D* c = r.Get()) Rebuild(c);
}

void PhysicsWorld::DetachBody(Rigidbody2D* rb, bool quiet) {
    if (rb->live_.world != this) return;
    b2Body* body = rb->live_.body;
    // Quiet is the rigidbody's destructor: its object's component list may be going away, so the
    // whole list is read.
    const std::vector<Ref<Collider2D>> mine = ListedOf(
        quiet ? nullptr : rb->gameObject(), [body](const Collider2D* c) { return c->live_.body == body; });
    for (auto& r : mine)
        if (Collider2D* c = r.Get()) {
            // Off the body now; those still enabled come back on hidden bodies below.
            ReportExits(c, quiet);
            if (!r.Get() || c->live_.world != this) continue;
            if (c->live_.fixture) body->DestroyFixture(c->live_.fixture);
            RemoveFromList(c);
            c->live_.Clear();
        }
    const int i = rb->live_.index;
    if (i >= 0 && i < static_cast<int>(bodies_.size()) && bodies_[i] == rb) {
        bodies_[i] = bodies_.back();
        bodies_[i]->live_.index = i;
        bodies_.pop_back();
    }
    world_.DestroyBody(body);
    rb->live_.Clear();
    if (quiet) return;
    for (auto& r : mine)
        if (Collider2D* c = r.Get(); c && c->isActiveAndEnabled() && c->gameObject()->scene())
            For(c->gameObject()->scene()).Attach(c);
}

void PhysicsWorld::RebuildBody(Rigidbody2D* rb) {
    if (rb->live_.world != this) return;
    switch (rb->type_) {
        case RigidbodyType2D::Dynamic:
            rb->live_.body->SetType(b2_dynamicBody);
            break;
        case RigidbodyType2D::Kinematic:
            rb->live_.body->SetType(b2_kinematicBody);
            break;
        case RigidbodyType2D::Static:
            rb->live_.body->SetType(b2_staticBody);
            break;
    }
    const b2Body* body = rb->live_.body;
    const std::vector<Ref<Collider2D>> mine =
        ListedOf(rb->gameObject(), [body](const Collider2D* c) { return c->live_.body == body; });
    for (auto& r : mine)
        if (Collider2D* c = r.Get()) Rebuild(c);
}

void PhysicsWorld::ReportExits(Collider2D* c, bool quiet) {
    if (c->live_.contacts.empty()) return;
    std::vector<TriggerContact> list = std::move(c->live_.contacts);
    c->live_.contacts.clear();
    struct Exit {
        Ref<Collider2D> other;
        uint64_t otherId;
        bool selfHeard, otherHeard;
    };
    std::vector<Exit> exits;
    exits.reserve(list.size());
    for (auto& e : list) {
        Collider2D* o = e.other.Get();
        bool otherHeard = false;
        if (o) TakeContact(o, c->GetInstanceID(), &otherHeard);
        exits.push_back({e.other, e.other.InstanceId(), e.heard, otherHeard});
    }
    if (quiet) return;
    std::sort(exits.begin(), exits.end(), [](const Exit& x, const Exit& y) { return x.otherId < y.otherId; });
    Ref<Collider2D> self(c);
    for (auto& x : exits) {
        Collider2D* me = self.Get();
        Collider2D* o = x.other.Get();
        if (!me || !o) continue;
        if (me->GetInstanceID() < o->GetInstanceID())
            SendExit(me, o, x.selfHeard, x.otherHeard);
        else
            SendExit(o, me, x.otherHeard, x.selfHeard);
    }
}

void PhysicsWorld::OnObjectDeactivating(GameObject* go) {
    if (P().worlds.empty()) return;
    std::vector<Ref<Collider2D>> mine;
    for (auto& comp : go->components())
        if (comp->IsCollider())
            if (auto* c = static_cast<Collider2D*>(comp.get()); !c->live_.contacts.empty())
                mine.emplace_back(c);
    for (auto& r : mine)
        if (Collider2D* c = r.Get()) ReportExits(c, false);
}

void PhysicsWorld::Sync() {
    // Look-ahead: a body (or collider) first, then its transform (and object).
    const size_t nb = bodies_.size();
    for (size_t i = 0; i < nb; ++i) {
        if (i + 2 * kPrefetchAhead < nb) PrefetchLines(bodies_[i + 2 * kPrefetchAhead], 3);
        if (i + kPrefetchAhead < nb) PrefetchLines(bodies_[i + kPrefetchAhead]->transform(), 3);
        Rigidbody2D* rb = bodies_[i];
        BodyLive& L = rb->live_;
        const ColliderPose cur = PoseOf(rb->transform());
        L.pose = cur;
        if (cur.position != L.position || cur.angle != L.angle) {
            L.body->SetTransform(V(cur.position), cur.angle);
            L.body->SetAwake(true);
            L.position = cur.position;
            L.angle = cur.angle;
        }
    }
    const size_t nc = colliders_.size();
    for (size_t i = 0; i < nc; ++i) {
        if (i + 2 * kPrefetchAhead < nc) PrefetchLines(colliders_[i + 2 * kPrefetchAhead], 4);
        if (i + kPrefetchAhead < nc) {
            const Collider2D* a = colliders_[i + kPrefetchAhead];
            PrefetchLines(a->gameObject(), 2);
            if (!a->live_.rigidbody) PrefetchLines(a->transform(), 3);
        }
        Collider2D* c = colliders_[i];
        ColliderLive& L = c->live_;
        // A collider on a rigidbody shares its object, so its pose was read with the body's just now.
        const ColliderPose cur = L.rigidbody ? L.rigidbody->live_.pose : PoseOf(c->transform());
        const int layer = c->gameObject()->layer() & 31;
        if (layer != L.layer) {
            L.layer = layer;
            Refilter(L);
        }
        if (cur.scale != L.pose.scale) L.dirtyShape = true;
        if (cur.position != L.pose.position || cur.angle != L.pose.angle) Push(c, cur);
        L.pose = cur;
        if (L.dirtyShape) UpdateShape(c);
    }
}

void PhysicsWorld::Push(Collider2D* c, const ColliderPose& pose) {
    ColliderLive& L = c->live_;
    // A rigidbody's body is pushed once for all its colliders; a trigger without one has no body.
    if (!L.ownsBody || !L.body) return;
    L.body->SetTransform(V(pose.position), pose.angle);
    L.body->SetAwake(true);
}

void PhysicsWorld::UpdateShape(Collider2D* c) {
    ColliderLive& L = c->live_;
    L.dirtyShape = false;
    L.shape = c->Shape(L.pose.scale);
    if (!L.fixture) return;  // a trigger's shape is made from L.shape where it is needed
    const ColliderShape& s = L.shape;
    b2Shape* shape = L.fixture->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
        auto* circle = static_cast<b2CircleShape*>(shape);
        circle->m_p = V(s.center);
        circle->m_radius = ToPhys(s.radius);
    } else {
        auto* box = static_cast<b2PolygonShape*>(shape);
        box->SetAsBox(std::max(ToPhys(s.halfExtents.x), 1e-6f), std::max(ToPhys(s.halfExtents.y), 1e-6f),
                      V(s.center), 0);
        box->m_radius = 0;
    }
    // Refreshes the broad-phase boxes of the body's fixtures.
    L.body->SetTransform(L.body->GetPosition(), L.body->GetAngle());
    L.body->SetAwake(true);
    if (!L.ownsBody) L.body->ResetMassData();
}

void PhysicsWorld::Step(float dt) {
    Sync();
    // Moved objects may have changed scene: they leave this world (exits now) and join their scene's.
    std::vector<Ref<Collider2D>> elsewhere;
    for (Collider2D* c : colliders_) {
        ColliderLive& L = c->live_;
        L.sweepStart = L.sweepFrom ? L.stepPose : L.pose;
        L.stepPose = L.pose;
        L.sweepFrom = true;
        L.movedThisStep = L.sweepStart.position != L.pose.position;
        if (c->gameObject()->scene() != scene_) elsewhere.emplace_back(c);
    }
    for (auto& r : elsewhere)
        if (Collider2D* c = r.Get()) Rebuild(c);

    // Box2D moves a body by its velocity, gravity or a solid contact only: a step where no body has any
    // of them would change nothing (trigger carriers at rest, the usual case), so the solver is skipped.
    bool simulate = false;
    const bool gravity = world_.GetGravity().LengthSquared() > 0;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->live_.body;
        if (rb->type_ == RigidbodyType2D::Static) continue;
        // A dynamic body's mass comes from its solid fixtures; one without any (it carries only
        // triggers) gets a mass of 1, or gravity would not pull it.
        if (b->GetType() == b2_dynamicBody && b->GetMass() <= 0) {
            b2MassData unit;
            unit.mass = 1;
            unit.center.SetZero();
            unit.I = 0;
            b->SetMassData(&unit);
        }
        if (b->GetLinearVelocity().LengthSquared() > 0 || b->GetAngularVelocity() != 0 ||
            b->GetFixtureList() || (b->GetType() == b2_dynamicBody && gravity && b->GetGravityScale() != 0))
            simulate = true;
    }
    events_.clear();
    // Without simulated bodies only the solid contacts need updating: a zero step skips the solver.
    if (simulate || world_.GetProxyCount() > 0) world_.Step(simulate ? dt : 0.f, 8, 3);
    if (simulate)
        for (Rigidbody2D* rb : bodies_) {
            if (rb->type_ == RigidbodyType2D::Static) continue;
            BodyLive& L = rb->live_;
            const Vector2 p = FromPhys(L.body->GetPosition());
            const float angle = L.body->GetAngle();
            if (p == L.position && angle == L.angle) continue;
            Transform* t = rb->transform();
            t->SetPosition({p.x, p.y, t->position().z});
            Vector3 e = t->eulerAngles();
            t->SetEulerAngles({e.x, e.y, angle * Mathf::Rad2Deg});
            // Read back as Sync reads, so an untouched transform is not taken for a move.
            const ColliderPose back = PoseOf(t);
            L.position = back.position;
            L.angle = back.angle;
        }
    FindTriggerPairs();
    SweepFastMovers();
    Deliver();
}

namespace {

float Thinnest(const ColliderShape& s) {
    return s.kind == ColliderShape::Kind::Circle ? s.radius : std::min(s.halfExtents.x, s.halfExtents.y);
}

// World box of a shape placed at `pose`.
void BoundsOf(const ColliderShape& s, const ColliderPose& pose, Vector2& lo, Vector2& hi) {
    const Vector2 c = Place(pose, s.center);
    Vector2 e{s.radius, s.radius};
    if (s.kind == ColliderShape::Kind::Box && pose.angle == 0) {
        e = s.halfExtents;
    } else if (s.kind == ColliderShape::Kind::Box) {
        const float cs = std::fabs(std::cos(pose.angle)), sn = std::fabs(std::sin(pose.angle));
        e = {cs * s.halfExtents.x + sn * s.halfExtents.y, sn * s.halfExtents.x + cs * s.halfExtents.y};
    }
    lo = c - e;
    hi = c + e;
}

uint64_t CellKey(int64_t x, int64_t y) {
    return (static_cast<uint64_t>(x) << 32) ^ static_cast<uint32_t>(y);
}
size_t HashCell(uint64_t key) {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 29);
}

// Chained hash of grid cells: heads by hash (a power of two of them), entries linked in place.
template <class Cell>
void LinkCells(std::vector<Cell>& cells, std::vector<int>& heads) {
    size_t buckets = 16;
    while (buckets < cells.size() * 2) buckets *= 2;
    heads.assign(buckets, -1);
    for (size_t i = 0; i < cells.size(); ++i) {
        int& head = heads[HashCell(cells[i].key) & (buckets - 1)];
        cells[i].next = head;
        head = static_cast<int>(i);
    }
}

}  // namespace

bool PhysicsWorld::Mobile(const Collider2D* c) {
    return c->live_.ownsBody ? c->isTrigger_ : c->live_.body->GetType() == b2_dynamicBody;
}

bool PhysicsWorld::Looks(const Collider2D* me, const Collider2D* o) {
    if (!Mobile(o)) return true;
    if (me->live_.ownsBody != o->live_.ownsBody) return o->live_.ownsBody;
    return me->GetInstanceID() < o->GetInstanceID();
}

// What the trigger pass tests of a pair, read from the grid's copies of the two colliders.
struct PhysicsWorld::HitQuery {
    const GridItem* me = nullptr;
    uint32_t row = 0;             // the layers `me` meets
    Collider2D** hits = nullptr;  // room for every item of the grid
    size_t count = 0;
    // Still: `me` is unchanged and so are the layers, so a pair with another unchanged one is as it was
    // told and is not tested.
    template <bool Still>
    [[gnu::always_inline]] void Report(const GridItem& o) {
        if constexpr (Still)
            if (!o.changed) return;
        if (!((row >> o.layer) & 1u) || (o.body && o.body == me->body)) return;
        if (!me->trigger && !o.trigger) return;
        // Looks(me, o): a fixed one always; of two mobile ones, a rigidbody's before a hidden body's,
        // then the lower id.
        if (o.mobile && (me->ownsBody != o.ownsBody ? !o.ownsBody : me->id >= o.id)) return;
        if (o.go == me->go) return;
        bool touch;
        if (me->circle && o.circle) {
            const float r = me->radius + o.radius;
            touch = b2DistanceSquared(me->center, o.center) < r * r;
        } else {
            touch = b2TestOverlap(me->shape, 0, o.shape, 0, me->xf, o.xf);
        }
        if (touch) hits[count++] = o.collider;
    }
};

namespace {

constexpr float kGridSlack = PhysicsWorld::kBoxSlack;  // around each collider's box in the trigger grid
constexpr int64_t kNoCell = std::numeric_limits<int64_t>::min();  // a big item's cell

bool BoxesMeet(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x <= b.upperBound.x + 2 * kGridSlack &&
           b.lowerBound.x <= a.upperBound.x + 2 * kGridSlack &&
           a.lowerBound.y <= b.upperBound.y + 2 * kGridSlack &&
           b.lowerBound.y <= a.upperBound.y + 2 * kGridSlack;
}

// The cells whose centres lie within `reach` of `box`, as a column and row range (empty when none); false
// for a far or broken box.
bool CentreCells(const b2AABB& box, b2Vec2 reach, float inv, int64_t& x0, int64_t& x1, int64_t& y0,
                 int64_t& y1) {
    const auto margin = [](float v) { return 1e-4f * (1 + std::fabs(v)); };
    const float lox = box.lowerBound.x - reach.x, hix = box.upperBound.x + reach.x;
    const float loy = box.lowerBound.y - reach.y, hiy = box.upperBound.y + reach.y;
    const float lx = std::floor((lox - margin(lox)) * inv), hx = std::floor((hix + margin(hix)) * inv);
    const float ly = std::floor((loy - margin(loy)) * inv), hy = std::floor((hiy + margin(hiy)) * inv);
    constexpr float kFar = 1e9f;
    if (!(std::fabs(lx) < kFar && std::fabs(hx) < kFar && std::fabs(ly) < kFar && std::fabs(hy) < kFar))
        return false;
    x0 = static_cast<int64_t>(lx);
    x1 = static_cast<int64_t>(hx);
    y0 = static_cast<int64_t>(ly);
    y1 = static_cast<int64_t>(hy);
    return true;
}

}  // namespace

void PhysicsWorld::BuildTriggerGrid() {
    triggerItems_.clear();
    triggerBoxes_.clear();
    triggerChanged_.clear();
    triggerBig_.clear();
    triggerItemOf_.assign(colliders_.size(), -1);
    // Sized once, so the items' shape pointers stay put.
    if (triggerShapes_.size() < colliders_.size()) triggerShapes_.resize(colliders_.size());
    for (size_t ci = 0; ci < colliders_.size(); ++ci) {
        Collider2D* c = colliders_[ci];
        ColliderLive& L = c->live_;
        if (L.body && !L.body->IsEnabled()) continue;
        const int at = static_cast<int>(triggerItems_.size());
        GridItem& item = triggerItems_.emplace_back();
        item.shape = ShapeOf(L, triggerShapes_[ci]);
        item.xf = PlaceOf(L);
        if (L.fixture)
            item.box = L.fixture->GetAABB(0);
        else
            item.shape->ComputeAABB(&item.box, item.xf, 0);
        item.body = L.body;
        item.collider = c;
        item.go = c->gameObject();
        item.id = c->GetInstanceID();
        item.circle = item.shape->GetType() == b2Shape::e_circle;
        if (item.circle) {
            const auto* circle = static_cast<const b2CircleShape*>(item.shape);
            item.center = b2Mul(item.xf, circle->m_p);
            item.radius = circle->m_radius;
        }
        item.layer = L.layer;
        item.trigger = c->isTrigger_;
        item.ownsBody = L.ownsBody;
        item.mobile = Mobile(c);
        // Compared with the pass before (the layers are compared as a whole: refiltered_).
        const float place[4] = {item.xf.p.x, item.xf.p.y, item.xf.q.s, item.xf.q.c};
        item.changed = L.passStamp + 1 != passCount_ || L.passBody != L.body || L.passMobile != item.mobile ||
                       !(L.passShape == L.shape) || !std::equal(place, place + 4, L.passPlace);
        L.passStamp = passCount_;
        L.passChanged = item.changed;
        L.passBody = L.body;
        L.passMobile = item.mobile;
        L.passShape = L.shape;
        std::copy(place, place + 4, L.passPlace);
        triggerItemOf_[ci] = at;
        triggerBoxes_.push_back(item.box);
        if (item.changed) triggerChanged_.push_back(at);
    }
    // A few colliders are compared with each query directly: their cells would cost more to build.
    triggerLinear_ = triggerItems_.size() < kTriggerGridFrom;
    if (triggerLinear_) return;
    // A query never wants the colliders of a layer it does not meet: a grid per layer. The items go to
    // their layer's group in item order (a counting sort); an item on no valid layer is a big one.
    const size_t n = triggerItems_.size();
    triggerGrids_.clear();
    triggerStarts_.clear();
    triggerEntries_.clear();
    triggerCellOf_.assign(2 * n, kNoCell);
    std::array<size_t, 33> group{};
    for (const GridItem& item : triggerItems_)
        if (item.layer >= 0 && item.layer < 32) ++group[static_cast<size_t>(item.layer) + 1];
    for (size_t l = 0; l < 32; ++l) group[l + 1] += group[l];
    triggerByLayer_.resize(group[32]);
    std::array<size_t, 32> fill{};
    std::copy(group.begin(), group.begin() + 32, fill.begin());
    for (size_t i = 0; i < n; ++i) {
        const int layer = triggerItems_[i].layer;
        if (layer >= 0 && layer < 32)
            triggerByLayer_[fill[static_cast<size_t>(layer)]++] = static_cast<int>(i);
        else
            triggerBig_.push_back(static_cast<int>(i));
    }
    for (size_t l = 0; l < 32; ++l)
        if (group[l] < group[l + 1]) BuildLayerGrid(static_cast<int>(l), group[l], group[l + 1]);
}

void PhysicsWorld::BuildLayerGrid(int layer, size_t from, size_t to) {
    // Cells about half an average box of the layer wide. A box over four such average boxes wide is
    // looked at by every query instead, as is one far off or broken.
    LayerGrid g;
    g.layer = layer;
    g.starts = triggerStarts_.size();
    float extent = 0;
    for (size_t k = from; k < to; ++k) {
        const b2AABB& box = triggerItems_[triggerByLayer_[k]].box;
        extent += std::max(box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y);
    }
    const size_t m = to - from;
    const float perBox = extent > 0 && std::isfinite(extent) ? static_cast<float>(m) / extent : 1.f;
    g.inv = 2 * perBox;
    constexpr float kFar = 1e9f;
    float reachX = 0, reachY = 0;
    int64_t x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    for (size_t k = from; k < to; ++k) {
        const int i = triggerByLayer_[k];
        const b2AABB& box = triggerItems_[i].box;
        const float cx = 0.5f * (box.lowerBound.x + box.upperBound.x);
        const float cy = 0.5f * (box.lowerBound.y + box.upperBound.y);
        const float hx = std::max(cx - box.lowerBound.x, box.upperBound.x - cx);
        const float hy = std::max(cy - box.lowerBound.y, box.upperBound.y - cy);
        const float fx = std::floor(cx * g.inv), fy = std::floor(cy * g.inv);
        if (!(std::fabs(fx) < kFar && std::fabs(fy) < kFar && hx * perBox <= 2 && hy * perBox <= 2)) {
            triggerBig_.push_back(i);
            continue;
        }
        const auto x = static_cast<int64_t>(fx), y = static_cast<int64_t>(fy);
        triggerCellOf_[2 * i] = x;
        triggerCellOf_[2 * i + 1] = y;
        reachX = std::max(reachX, hx);
        reachY = std::max(reachY, hy);
        if (x1 < x0) {
            x0 = x1 = x;
            y0 = y1 = y;
        } else {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    // Spread-out colliders would leave most cells empty: past a few cells an item, cells twice as wide
    // (floor(floor(v) / 2) is floor(v / 2), so each item's cell follows exactly).
    const auto halve = [](int64_t v) { return v >= 0 ? v / 2 : -((1 - v) / 2); };
    while (x1 >= x0 && static_cast<double>(x1 - x0 + 1) * static_cast<double>(y1 - y0 + 1) >
                           4.0 * static_cast<double>(m) + 1024) {
        g.inv *= 0.5f;
        for (size_t k = from; k < to; ++k) {
            int64_t* cell = &triggerCellOf_[2 * static_cast<size_t>(triggerByLayer_[k])];
            if (cell[0] == kNoCell) continue;
            cell[0] = halve(cell[0]);
            cell[1] = halve(cell[1]);
        }
        x0 = halve(x0);
        x1 = halve(x1);
        y0 = halve(y0);
        y1 = halve(y1);
    }
    if (x1 < x0) return;  // only big ones: nothing in cells
    g.x0 = x0;
    g.y0 = y0;
    g.w = x1 - x0 + 1;
    g.h = y1 - y0 + 1;
    g.reach = {reachX + 2 * kGridSlack, reachY + 2 * kGridSlack};
    // The entries grouped by cell (a counting sort), so a query reads each row's cells in one run.
    const size_t cells = static_cast<size_t>(g.w * g.h);
    const auto base = static_cast<uint32_t>(triggerEntries_.size());
    triggerStarts_.resize(g.starts + cells + 1, 0);
    uint32_t* starts = triggerStarts_.data() + g.starts;
    auto cellIndex = [&](int i) {
        const size_t at = 2 * static_cast<size_t>(i);
        return static_cast<size_t>((triggerCellOf_[at + 1] - g.y0) * g.w + (triggerCellOf_[at] - g.x0));
    };
    starts[0] = base;
    for (size_t k = from; k < to; ++k) {
        const int i = triggerByLayer_[k];
        if (triggerCellOf_[2 * static_cast<size_t>(i)] != kNoCell) ++starts[cellIndex(i) + 1];
    }
    for (size_t c = 0; c < cells; ++c) starts[c + 1] += starts[c];
    triggerEntries_.resize(starts[cells]);
    for (size_t k = from; k < to; ++k) {
        const int i = triggerByLayer_[k];
        if (triggerCellOf_[2 * static_cast<size_t>(i)] != kNoCell)
            triggerEntries_[starts[cellIndex(i)]++] = {triggerItems_[i].box, i};
    }
    // The fill moved each start to its cell's end: back by one cell.
    for (size_t c = cells; c > 0; --c) starts[c] = starts[c - 1];
    starts[0] = base;
    triggerGrids_.push_back(g);
}

template <bool Still>
void PhysicsWorld::QueryTriggerGrid(HitQuery& query, const b2AABB& box) {
    // Each collider whose box meets `box` goes to the query once.
    if constexpr (Still) {
        // Only the changed ones are tested: a short list is scanned instead of the cells.
        if (triggerLinear_ || triggerChanged_.size() < kTriggerGridFrom) {
            for (int i : triggerChanged_)
                if (BoxesMeet(box, triggerBoxes_[i])) query.template Report<Still>(triggerItems_[i]);
            return;
        }
    }
    // Of each grid of a layer the query meets, the cells of the centres that can reach `box` (a small
    // margin covers rounding), kept to the grid.
    struct Range {
        const LayerGrid* grid;
        int64_t x0, x1, y0, y1;
    };
    std::array<Range, 32> ranges;
    size_t count = 0;
    bool far = triggerLinear_;
    for (size_t k = 0; k < triggerGrids_.size() && !far; ++k) {
        const LayerGrid& g = triggerGrids_[k];
        if (!((query.row >> g.layer) & 1u)) continue;
        Range r{&g, 0, -1, 0, -1};
        if (!CentreCells(box, g.reach, g.inv, r.x0, r.x1, r.y0, r.y1)) {
            far = true;
            break;
        }
        r.x0 = std::max(r.x0, g.x0);
        r.x1 = std::min(r.x1, g.x0 + g.w - 1);
        r.y0 = std::max(r.y0, g.y0);
        r.y1 = std::min(r.y1, g.y0 + g.h - 1);
        if (r.x0 <= r.x1 && r.y0 <= r.y1) ranges[count++] = r;
    }
    if (far) {
        // The boxes are scanned in their own array; an item is read only when its box meets.
        const b2AABB* boxes = triggerBoxes_.data();
        for (size_t i = 0, n = triggerBoxes_.size(); i < n; ++i)
            if (BoxesMeet(box, boxes[i])) query.template Report<Still>(triggerItems_[i]);
        return;
    }
    const GridEntry* entries = triggerEntries_.data();
    for (size_t k = 0; k < count; ++k) {
        const Range& r = ranges[k];
        const uint32_t* starts = triggerStarts_.data() + r.grid->starts;
        for (int64_t y = r.y0; y <= r.y1; ++y) {
            const size_t row = static_cast<size_t>((y - r.grid->y0) * r.grid->w);
            const GridEntry* e = entries + starts[row + static_cast<size_t>(r.x0 - r.grid->x0)];
            const GridEntry* end = entries + starts[row + static_cast<size_t>(r.x1 - r.grid->x0) + 1];
            for (; e != end; ++e)
                if (BoxesMeet(box, e->box)) query.template Report<Still>(triggerItems_[e->item]);
        }
    }
    for (int i : triggerBig_)
        if (BoxesMeet(box, triggerBoxes_[i])) query.template Report<Still>(triggerItems_[i]);
}

void PhysicsWorld::FindTriggerPairs() {
    entering_.clear();
    // Layers holding something a hidden-body trigger has to look for itself (fixed colliders, other
    // hidden triggers): a hidden trigger that meets none of them only checks what it was told.
    uint32_t forHidden = 0;
    for (Collider2D* c : colliders_)
        if (!Mobile(c) || c->live_.ownsBody) forHidden |= 1u << c->live_.layer;
    // Without a layer change, the told pairs a hidden trigger looks after are with colliders on those
    // layers too: one that meets none of them has nothing to check.
    const bool sameLayers = !refiltered_;
    refiltered_ = false;
    ++passCount_;
    BuildTriggerGrid();
    // Room for one collider's hits: a query reports each item at most once.
    hits_.resize(triggerItems_.size());
    HitQuery query;
    for (size_t ci = 0; ci < colliders_.size(); ++ci) {
        Collider2D* c = colliders_[ci];
        ColliderLive& L = c->live_;
        if (triggerItemOf_[ci] < 0 || !Mobile(c)) continue;
        const bool looksForNothing = L.ownsBody && !(LayerRow(L.layer) & forHidden);
        if (looksForNothing && sameLayers) continue;
        const uint64_t me = c->GetInstanceID();
        // The told pairs this collider looks after.
        told_.clear();
        for (const TriggerContact& e : L.contacts) {
            Collider2D* o = e.other.Get();
            if (!o || !o->live_.world || !Looks(c, o)) continue;
            told_.push_back(o);
        }
        query.hits = hits_.data();
        query.count = 0;
        const bool still = sameLayers && !triggerItems_[triggerItemOf_[ci]].changed;
        if (!looksForNothing) {
            query.me = &triggerItems_[triggerItemOf_[ci]];
            query.row = LayerRow(L.layer);
            if (still)
                QueryTriggerGrid<true>(query, query.me->box);
            else
                QueryTriggerGrid<false>(query, query.me->box);
        }
        if (query.count == 0 && told_.empty()) continue;
        auto event = [&](Collider2D* o, bool enter) {
            const uint64_t oid = o->GetInstanceID();
            Collider2D* a = me < oid ? c : o;
            Collider2D* b = a == c ? o : c;
            events_.push_back(
                {Ref<Collider2D>(a), Ref<Collider2D>(b), a->GetInstanceID(), b->GetInstanceID(), enter});
            if (enter) entering_.emplace_back(a->GetInstanceID(), b->GetInstanceID());
        };
        // A hit not told of enters, a told pair not hit leaves: marks instead of two sorted lists (the
        // events go in pair order when they are delivered, and no pair is seen twice in this pass).
        const uint64_t told = ++pairStamp_, found = ++pairStamp_;
        // Of two unchanged colliders the told pair stays: the query skipped it.
        for (Collider2D* o : told_) {
            const ColliderLive& other = o->live_;
            o->live_.pairStamp = still && other.passStamp == passCount_ && !other.passChanged ? found : told;
        }
        for (size_t h = 0; h < query.count; ++h) {
            Collider2D* o = hits_[h];
            if (o->live_.pairStamp == told)
                o->live_.pairStamp = found;
            else if (o->live_.pairStamp != found)
                event(o, true);
        }
        for (Collider2D* o : told_)
            if (o->live_.pairStamp == told) event(o, false);
    }
    std::sort(entering_.begin(), entering_.end());
}

bool PhysicsWorld::SweptTouches(const ColliderShape& s, const ColliderPose& pose, Vector2 from, Vector2 to,
                                Collider2D* o) {
    // The moved shape is the hull of its two places (a capsule for a circle); GJK takes the point cloud.
    b2Vec2 pts[8];
    int n = 0;
    float radius = 0;
    if (s.kind == ColliderShape::Kind::Circle) {
        pts[n++] = V(from);
        pts[n++] = V(to);
        radius = ToPhys(s.radius);
    } else {
        const float cs = std::cos(pose.angle), sn = std::sin(pose.angle);
        for (int k = 0; k < 4; ++k) {
            const float hx = (k & 1) ? s.halfExtents.x : -s.halfExtents.x;
            const float hy = (k & 2) ? s.halfExtents.y : -s.halfExtents.y;
            const b2Vec2 corner = V({cs * hx - sn * hy, sn * hx + cs * hy});
            pts[n++] = V(from) + corner;
            pts[n++] = V(to) + corner;
        }
    }
    b2DistanceInput in;
    in.proxyA.Set(pts, n, radius);
    ShapeHolder holder;
    in.proxyB.Set(ShapeOf(o->live_, holder), 0);
    in.transformA.SetIdentity();
    in.transformB = ToB2(o->live_.pose);
    in.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance < 10.0f * b2_epsilon;  // as b2TestOverlap decides
}

void PhysicsWorld::SweepFastMovers() {
    swept_.clear();
    // The movers whose step is long against their size: the shapes at the two ends may leave a gap.
    // A move under half the thinnest extent keeps the end shapes overlapping, so the test at the end
    // of the step sees anything the path could cross.
    fast_.clear();
    uint32_t meets = 0;
    float cell = 0;
    for (Collider2D* c : colliders_) {
        ColliderLive& L = c->live_;
        if (!L.movedThisStep) continue;
        const float thin = Thinnest(L.shape);
        const Vector2 move = L.pose.position - L.sweepStart.position;
        if (move.sqrMagnitude() <= 0.25f * thin * thin) continue;
        fast_.push_back(c);
        meets |= LayerRow(L.layer);
        Vector2 lo, hi;
        BoundsOf(L.shape, L.pose, lo, hi);
        cell = std::max({cell, hi.x - lo.x + std::fabs(move.x), hi.y - lo.y + std::fabs(move.y)});
    }
    if (fast_.empty()) return;
    // A grid of the colliders a fast mover may meet, by their box at this step; cells about one swept
    // box wide, so a sweep looks at a few cells.
    const float inv = 1 / std::max(cell, 1e-6f);
    grid_.clear();
    big_.clear();
    for (Collider2D* o : colliders_) {
        ColliderLive& L = o->live_;
        if (!((meets >> L.layer) & 1u)) continue;
        Vector2 lo, hi;
        BoundsOf(L.shape, L.pose, lo, hi);
        const int64_t x0 = static_cast<int64_t>(std::floor(lo.x * inv)),
                      x1 = static_cast<int64_t>(std::floor(hi.x * inv));
        const int64_t y0 = static_cast<int64_t>(std::floor(lo.y * inv)),
                      y1 = static_cast<int64_t>(std::floor(hi.y * inv));
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > 64) {
            big_.push_back(o);  // looked at by every sweep
            continue;
        }
        for (int64_t x = x0; x <= x1; ++x)
            for (int64_t y = y0; y <= y1; ++y) grid_.push_back({CellKey(x, y), o, -1});
    }
    LinkCells(grid_, heads_);

    for (Collider2D* c : fast_) {
        ColliderLive& L = c->live_;
        const ColliderShape& s = L.shape;
        const Vector2 move = L.pose.position - L.sweepStart.position;
        const Vector2 centerEnd = Place(L.pose, s.center);
        const Vector2 centerStart = centerEnd - move;
        Vector2 lo, hi;
        BoundsOf(s, L.pose, lo, hi);
        lo = {std::min(lo.x, lo.x - move.x), std::min(lo.y, lo.y - move.y)};
        hi = {std::max(hi.x, hi.x - move.x), std::max(hi.y, hi.y - move.y)};
        ++sweepStamp_;
        candidates_.clear();
        auto consider = [&](Collider2D* o) {
            if (o->live_.sweepStamp == sweepStamp_) return;
            o->live_.sweepStamp = sweepStamp_;
            Vector2 olo, ohi;
            BoundsOf(o->live_.shape, o->live_.pose, olo, ohi);
            if (olo.x > hi.x || olo.y > hi.y || ohi.x < lo.x || ohi.y < lo.y) return;
            candidates_.push_back(o);
        };
        const int64_t x0 = static_cast<int64_t>(std::floor(lo.x * inv)),
                      x1 = static_cast<int64_t>(std::floor(hi.x * inv));
        const int64_t y0 = static_cast<int64_t>(std::floor(lo.y * inv)),
                      y1 = static_cast<int64_t>(std::floor(hi.y * inv));
        for (int64_t x = x0; x <= x1; ++x)
            for (int64_t y = y0; y <= y1; ++y) {
                const uint64_t key = CellKey(x, y);
                for (int i = heads_[HashCell(key) & (heads_.size() - 1)]; i >= 0; i = grid_[i].next)
                    if (grid_[i].key == key) consider(grid_[i].collider);
            }
        for (Collider2D* o : big_) consider(o);
        for (Collider2D* o : candidates_) {
            if (o == c || o->gameObject() == c->gameObject()) continue;
            if (!c->isTrigger_ && !o->isTrigger_) continue;
            if (!Meets(L.layer, o->live_.layer)) continue;
            const uint64_t ka = std::min(c->GetInstanceID(), o->GetInstanceID());
            const uint64_t kb = std::max(c->GetInstanceID(), o->GetInstanceID());
            if (std::find(swept_.begin(), swept_.end(), std::make_pair(ka, kb)) != swept_.end()) continue;
            if (FindContact(c, o) ||
                std::binary_search(entering_.begin(), entering_.end(), std::make_pair(ka, kb)))
                continue;
            // The path relative to the other collider, placed where it ends the step.
            const Vector2 otherMove =
                o->live_.movedThisStep ? o->live_.pose.position - o->live_.sweepStart.position : Vector2{};
            const Vector2 from = centerStart + otherMove;
            const ColliderShape& os = o->live_.shape;
            if (s.kind == ColliderShape::Kind::Circle && os.kind == ColliderShape::Kind::Circle) {
                // Circle against circle: the distance from the other centre to the path.
                const Vector2 oc = Place(o->live_.pose, os.center), path = centerEnd - from;
                const float len2 = path.sqrMagnitude();
                const float t = len2 > 0 ? std::clamp(Vector2::Dot(oc - from, path) / len2, 0.f, 1.f) : 0.f;
                const float both = s.radius + os.radius;
                if ((from + path * t - oc).sqrMagnitude() > both * both) continue;
            } else if (!SweptTouches(s, L.pose, from, centerEnd, o)) {
                continue;
            }
            swept_.emplace_back(ka, kb);
            Collider2D* a = ka == c->GetInstanceID() ? c : o;
            Collider2D* b = a == c ? o : c;
            events_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), ka, kb, true});
            events_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), ka, kb, false});
        }
    }
}

void PhysicsWorld::Deliver() {
    if (events_.empty()) return;
    // Pair order, then as recorded (a swept touch's enter before its exit). The list is taken out, so
    // callbacks that record more events do not disturb this walk; its storage is kept for the next step.
    std::vector<PairEvent> list;
    list.swap(delivering_);
    list.clear();
    list.swap(events_);
    for (size_t i = 0; i < list.size(); ++i) list[i].seq = static_cast<uint32_t>(i);
    std::sort(list.begin(), list.end(), [](const PairEvent& x, const PairEvent& y) {
        if (x.ka != y.ka) return x.ka < y.ka;
        return x.kb != y.kb ? x.kb < y.kb : x.seq < y.seq;
    });
    for (auto& ev : list) {
        Collider2D* a = ev.a.Get();
        Collider2D* b = ev.b.Get();
        if (!a || !b) continue;
        if (ev.enter) {
            if (!a->live_.world || a->live_.world != b->live_.world || FindContact(a, b)) continue;
            a->live_.contacts.push_back({Ref<Collider2D>(b), true});
            b->live_.contacts.push_back({Ref<Collider2D>(a), false});
            CallTrigger(a, b, true);
            // The b side hears it only while the pair still stands.
            a = ev.a.Get();
            b = ev.b.Get();
            if (!a || !b) continue;
            if (TriggerContact* e = FindContact(b, a)) {
                e->heard = true;
                CallTrigger(b, a, true);
            }
        } else {
            bool aHeard = false, bHeard = false;
            const bool inA = TakeContact(a, ev.kb, &aHeard);
            const bool inB = TakeContact(b, ev.ka, &bHeard);
            if (!inA && !inB) continue;
            SendExit(a, b, aHeard, bHeard);
        }
    }
    list.clear();
    delivering_.swap(list);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider2D* a = ColliderOf(fa);
    const Collider2D* b = ColliderOf(fb);
    // Trigger pairs are FindTriggerPairs' work.
    return !fa->IsSensor() && !fb->IsSensor() && a->gameObject() != b->gameObject() &&
           Meets(a->live_.layer, b->live_.layer);
}

void CallTrigger(Collider2D* self, Collider2D* other, bool enter) {
    GameObject* go = self->gameObject();
    if (!go) return;
    // The receivers as they are now; one destroyed or disabled by an earlier call is skipped.
    Ref<Component> receivers[8];
    std::vector<Ref<Component>> more;
    size_t n = 0;
    for (auto& comp : go->components()) {
        Component* c = comp.get();
        if (!c->isActiveAndEnabled() || !c->MayHearTrigger(enter) || !c->IsBehaviour()) continue;
        if (n < 8)
            receivers[n++] = c;
        else
            more.emplace_back(c);
    }
    if (n == 0) return;
    Ref<Collider2D> otherRef(other);
    auto call = [&](const Ref<Component>& r) {
        Component* c = r.Get();
        if (!c || !c->isActiveAndEnabled()) return true;
        Collider2D* o = otherRef.Get();
        if (!o) return false;
        try {
            if (enter)
                c->OnTriggerEnter2D(o);
            else
                c->OnTriggerExit2D(o);
        } catch (...) {
            Engine::LogUnhandled(std::current_exception());
        }
        return true;
    };
    for (size_t i = 0; i < n; ++i)
        if (!call(receivers[i])) return;
    for (auto& r : more)
        if (!call(r)) return;
}

}  // namespace engine::detail
