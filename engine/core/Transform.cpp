// Transform: world placement through the parent chain, and hierarchy edits.
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty) plus a z offset.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

    // Only rotation about z enters the map. At p (10, 0), 90 degrees and scale (2, 1) this gives a
    // = 0, b = 2, c = -1, d = 0, so point (1, 0) lands on (10, 2), up to rounding.
    static Affine Local(Vector3 p, float rotDeg, Vector3 s) {
        if (rotDeg == 0) return {s.x, 0, 0, s.y, p.x, p.y, p.z};
        float r = rotDeg * Mathf::Deg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y, p.z};
    }
    // The right operand applies first: (A * B).Apply(p) equals A.Apply(B.Apply(p)), so a parent
    // stands on the left of its child.
    Affine operator*(const Affine& m) const {
        return {a * m.a + c * m.b,        b * m.a + d * m.b,        a * m.c + c * m.d, b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty, tz + m.tz};
    }
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vector3 ApplyDir(Vector3 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y, p.z}; }
    Vector3 ApplyInverse(Vector3 p) const {
        float det = a * d - b * c;
        // A map squashed by a zero scale has no inverse. The answer is then x = y = 0 rather than
        // a division by zero, and z is still recovered.
        if (std::fabs(det) < 1e-12f) return {0, 0, p.z - tz};
        float x = p.x - tx, y = p.y - ty;
        return {(d * x - c * y) / det, (-b * x + a * y) / det, p.z - tz};
    }
};

std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject* go);

}  // namespace

// The chain's maps multiplied from the root down, each level kept until it or a level above changes.
struct WorldMaps {
    // A kept map is returned at once. A stale one recurses up to the nearest fresh ancestor, or
    // past the root, and stores a new map at each level on the way back. Const readers such as
    // position() therefore write to the cache.
    static Affine Of(const Transform* t) {
        if (!*t->worldStale_) {
            const Transform::WorldMap& m = t->world_;
            return {m.a, m.b, m.c, m.d, m.tx, m.ty, m.tz};
        }
        const Affine local = Affine::Local(t->localPosition(), t->localEulerAngles().z, t->localScale());
        const Transform* p = t->parent();
        const Affine world = p ? Of(p) * local : local;
        // Of(p) has refreshed the parent by now, so a fresh transform has only fresh ancestors.
        // MarkSubtreeStale relies on that when it stops early.
        t->world_ = {world.a, world.b, world.c, world.d, world.tx, world.ty, world.tz};
        *t->worldStale_ = false;
        return world;
    }
};

namespace {
Affine WorldOf(const Transform* t) {
    return WorldMaps::Of(t);
}
}  // namespace

void Transform::MarkSubtreeStale() {
    *worldStale_ = true;
    GameObject* go = gameObject();
    if (!go) return;
    const auto& kids = go->children();
    // The children's objects, then their transforms, are loaded together rather than one by one.
    if (kids.size() > 1) {
        for (auto& ch : kids)
            if (ch) Prefetch(&ch->transform_);
        for (auto& ch : kids)
            if (ch && ch->transform_) Prefetch(&*ch->transform_->worldStale_);
    }
    // A child that is already stale is skipped with its whole subtree, so repeated moves without a
    // read in between cost little.
    for (auto& ch : kids)
        if (Transform* t = ch ? ch->transform() : nullptr; t && !*t->worldStale_) t->MarkSubtreeStale();
}

Vector3 Transform::position() const {
    return WorldOf(this).Apply({0, 0, 0});
}

// The world point is taken back through the parent's map and stored with the virtual
// SetLocalPosition, so an override sees this change too.
void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? WorldOf(p).ApplyInverse(world) : world);
}

// Angles are added up and not wrapped: z 30 under a parent at z 350 reads as 380.
Vector3 Transform::eulerAngles() const {
    Vector3 e;
    for (const Transform* p = this; p; p = p->parent()) e += p->localEulerAngles();
    return e;
}

// The inverse of the sum: a world z of 75 under a parent whose world z is 30 stores a local 45.
void Transform::SetEulerAngles(Vector3 world) {
    Transform* p = parent();
    SetLocalEulerAngles(p ? world - p->eulerAngles() : world);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale());
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return WorldOf(this).Apply(local);
}
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return WorldOf(this).ApplyInverse(world);
}
void Transform::TransformPoints(std::array<Vector3, 4>& points) const {
    const Affine m = WorldOf(this);
    for (auto& p : points) p = m.Apply(p);
}
void Transform::TransformPointsToParent(std::array<Vector3, 4>& points) const {
    const Affine m = Affine::Local(localPosition_, localEuler_.z, localScale_);
    for (auto& p : points) p = m.Apply(p);
}
void Transform::InverseTransformPoints(std::array<Vector3, 4>& points) const {
    const Affine m = WorldOf(this);
    for (auto& p : points) p = m.ApplyInverse(p);
}
// Turns by the summed z angle alone. Scale and position stay out, so the length is kept and
// right() and up() are unit vectors: (1, 0, 0) at 90 degrees becomes (0, 1, 0).
Vector3 Transform::TransformDirection(Vector3 local) const {
    float r = eulerAngles().z * Mathf::Deg2Rad;
    return {std::cos(r) * local.x - std::sin(r) * local.y, std::sin(r) * local.x + std::cos(r) * local.y,
            local.z};
}
Vector3 Transform::right() const {
    return TransformDirection({1, 0, 0});
}
Vector3 Transform::up() const {
    return TransformDirection({0, 1, 0});
}

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parent_ ? go->parent_->transform() : nullptr;
}

namespace {
// Gives the list that owns go: its parent's children or, for a root, the scene's roots. go needs a
// parent or a scene. The casts allow reordering through accessors that return const lists.
std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject* go) {
    if (go->parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>&>(go->parent()->children());
    return const_cast<std::vector<std::unique_ptr<GameObject>>&>(go->scene()->roots());
}
}  // namespace

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go) return;
    if (newParent == parent()) return;
    // Ownership runs from parent to child, so a cycle would cut the objects off from the scene
    // that owns them.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Debug::LogError("Cannot make " + go->name() + " a child of its own descendant.");
        return;
    }
    // Read before the links change, since all three walk the old parent chain.
    Vector3 wp = position(), we = eulerAngles(), ws = lossyScale();
    auto& from = SiblingsOf(go);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == go; });
    if (it == from.end()) return;
    // Ownership is taken out before the erase. Erasing a filled entry would destroy the object,
    // and this transform with it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    bool parentActive = true;
    if (newParent) {
        GameObject* p = newParent->gameObject();
        go->parent_ = p;
        // The whole subtree follows the new parent into its scene.
        go->SetSceneRecursive(p->scene());
        parentActive = p->activeInHierarchy();
        p->children_.push_back(std::move(owned));
    } else {
        go->parent_ = nullptr;
        Scene* scene = go->scene() ? go->scene() : &SceneManager::GetActiveScene();
        scene->roots_.push_back(std::move(owned));
    }
    // The setters below convert through parent(), so they must run after the relinking above.
    if (worldPositionStays) {
        SetPosition(wp);
        SetEulerAngles(we);
        Vector3 ps = parent() ? parent()->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives a local 3. On an axis where the parent's
        // scale is about zero, the world value is kept as it is.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    MarkSubtreeStale();     // under another chain now
    ++rectEpoch_;           // and under another parent rect
    RaiseLayoutVersions();  // draw and hit order changed
    // Comes last, when links, local values and versions are all settled.
    go->UpdateHierarchyActive(parentActive);
}

int Transform::childCount() const {
    return gameObject() ? static_cast<int>(gameObject()->children().size()) : 0;
}

// Needs a game object. An index outside the list logs an error and gives null.
Transform* Transform::GetChild(int index) const {
    auto& ch = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(ch.size())) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return ch[index]->transform();
}

// 0 also stands for "no game object" or "no scene", so it does not prove a first place.
int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    if (!go || !go->scene()) return 0;
    auto& sib = SiblingsOf(go);
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (!go || !go->scene()) return;
    auto& sib = SiblingsOf(go);
    int cur = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (index == cur) return;
    std::unique_ptr<GameObject> owned = std::move(sib[cur]);
    sib.erase(sib.begin() + cur);
    // The index counts in the finished list: moving A to 2 in A B C D leaves B C D after the
    // erase, then B C A D.
    sib.insert(sib.begin() + index, std::move(owned));
    RaiseLayoutVersions();  // draw and hit order changed
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    // Any index past the end is clamped to the last place.
    SetSiblingIndex(1 << 30);
}

// An empty path gives this transform itself. Among children of the same name the first one is
// taken, and the search does not come back to try the others.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& ch : cur->gameObject()->children())
            if (ch->name() == part) {
                next = ch->transform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as its own child here; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* p = this; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

}  // namespace engine
