// Object ids, the liveness table, destroy requests, Instantiate with reference remapping.
#include "engine/core/Object.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Tracks each object by an ever-growing id and a reusable table slot; a handle holding both reads
// as gone once the slot's id differs. Cloning copies a whole tree first, collecting the copied
// refs and a map from old ids to new objects, and only then redirects those refs, since a ref may
// name an object that is copied later. The counter, table, free list and clone context are shared
// without locks, so these calls must not run concurrently.
uint64_t g_nextId = 1;
// Never freed: objects owned by static state may die after every other static at exit.
std::vector<uint32_t>& FreeSlots() {
    static auto* slots = new std::vector<uint32_t>();
    return *slots;
}

struct CloneContext {
    // Holds raw addresses, so a ref that dies during the copy has to leave the set before the
    // remapping loop visits it.
    std::unordered_set<detail::RefBase*> refs;
    std::unordered_map<uint64_t, Object*> map;
};
// Context of the innermost running Instantiate, living on that call's stack; null when no clone
// runs.
CloneContext* g_clone = nullptr;

}  // namespace

namespace detail {
// Uses g_clone unchecked, so it may be called only while a clone is in progress.
void RegisterClonedRef(RefBase* ref) {
    g_clone->refs.insert(ref);
}
void UnregisterClonedRef(RefBase* ref) {
    g_clone->refs.erase(ref);
}
}  // namespace detail

std::vector<Object::Slot>& Object::Table() {
    // Slot 0 is never used, so a default Ref (slot 0, id 0) reads as null.
    static auto* table = table_ = new std::vector<Slot>(1);
    return *table;
}

// The slot may be second-hand but the id is new. If object 40 leaves slot 5 and object 90 takes
// it, a handle for (5, 40) no longer matches and reads as null.
void Object::Register() {
    id_ = g_nextId++;
    auto& t = Table();
    if (!FreeSlots().empty()) {
        slot_ = FreeSlots().back();
        FreeSlots().pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.size());
        t.emplace_back();
    }
    t[slot_] = Slot{this, id_};
}

Object::Object() {
    Register();
}

// destroying_ and isComponent_ start at their defaults instead of following the source.
Object::Object(const Object& other) : name_(other.name_) {
    Register();
}

Object::~Object() {
    auto& t = Table();
    // Releases the slot only while it still carries this object's id, so another object's entry is
    // never cleared.
    if (slot_ < t.size() && t[slot_].id == id_) {
        t[slot_] = Slot{};
        FreeSlots().push_back(slot_);
    }
}

const std::string& Object::name() const {
    // An attached component answers with its game object's name; its own name_ counts only while
    // it is unattached. SetName follows the same rule.
    if (isComponent_)
        if (GameObject* go = static_cast<const Component*>(this)->gameObject()) return go->name_;
    return name_;
}

void Object::SetName(std::string name) {
    if (GameObject* go = isComponent_ ? static_cast<Component*>(this)->gameObject() : nullptr) {
        go->name_ = std::move(name);
        return;
    }
    name_ = std::move(name);
}

const std::string& Object::TypeName() const {
    return ShortTypeName(typeid(*this));
}
const std::string& Object::QualifiedTypeName() const {
    return engine::QualifiedTypeName(typeid(*this));
}

void Object::Destroy(Object* obj) {
    Destroy(obj, 0.f);
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj) return;
    // The cast also catches classes derived from Transform, such as RectTransform. The game object
    // and its components hold plain pointers to it, so it goes only with the whole object.
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogError(
            "Destroying the transform component is not permitted. Destroy the GameObject instead.");
        return;
    }
    Engine::QueueDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogError(
            "Destroying the transform component is not permitted. Destroy the GameObject instead.");
        return;
    }
    Engine::DestroyNow(obj);
}

namespace {

std::unique_ptr<GameObject> CloneTree(const GameObject* src, CloneContext& ctx);

}  // namespace

// Copies one object and its subtree; components through their registered cloners.
class CloneAccess {
  public:
    // Builds a detached tree: the root copy has no parent or scene, and activeInHierarchy_ stays
    // false until AdoptNew places and activates it.
    static std::unique_ptr<GameObject> Copy(const GameObject* src, CloneContext& ctx) {
        std::unique_ptr<GameObject> go(new GameObject());
        go->SetName(src->name());
        go->activeSelf_ = src->activeSelf_;
        go->layer_ = src->layer_;
        go->tag_ = src->tag_;
        ctx.map[src->GetInstanceID()] = go.get();
        for (auto& c : src->components_) {
            if (!c->cloner_) continue;
            std::unique_ptr<Component> copy = c->cloner_(*c);
            if (!copy) {
                Debug::LogError("Cannot copy component " + c->TypeName() + " of " + src->name());
                continue;
            }
            copy->gameObject_ = go.get();
            // Passing the cloner on lets the copy be instantiated in turn.
            copy->cloner_ = c->cloner_;
            ctx.map[c->GetInstanceID()] = copy.get();
            if (!go->transform_) go->transform_ = dynamic_cast<Transform*>(copy.get());
            go->components_.push_back(std::move(copy));
        }
        // Needs its own pass, because a component copied before the transform could not have known
        // it yet.
        for (auto& c : go->components_) c->transform_ = go->transform_;
        for (auto& ch : src->children_) {
            auto child = Copy(ch.get(), ctx);
            child->parent_ = go.get();
            go->children_.push_back(std::move(child));
        }
        return go;
    }
};

namespace {
std::unique_ptr<GameObject> CloneTree(const GameObject* src, CloneContext& ctx) {
    return CloneAccess::Copy(src, ctx);
}
}  // namespace

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    CloneContext ctx;
    // A clone started while another is running gets its own context, and the outer one is put back
    // afterwards.
    CloneContext* outer = g_clone;
    g_clone = &ctx;
    detail::g_cloneInProgress = true;
    std::unique_ptr<GameObject> copy;
    try {
        copy = CloneTree(original, ctx);
    } catch (...) {
        // ctx dies with this stack frame, so g_clone must stop pointing at it before the exception
        // leaves.
        g_clone = outer;
        detail::g_cloneInProgress = outer != nullptr;
        throw;
    }
    // Point every reference into the original tree at its copy.
    for (detail::RefBase* ref : ctx.refs) {
        // Only ids from the copied tree are in the map. A ref to a child moves to the child's
        // copy, while a ref to an object outside the tree keeps its target.
        auto it = ctx.map.find(ref->InstanceId());
        if (it != ctx.map.end()) ref->Assign(it->second);
    }
    // Ends cloning before AdoptNew, whose activation can run component code; refs copied there
    // must not land in this context.
    g_clone = outer;
    detail::g_cloneInProgress = outer != nullptr;
    copy->SetName(original->name() + "(Clone)");
    // Read before adoption, since code run on activation could move the original.
    Vector3 worldPos = original->transform()->position();
    GameObject* raw = copy.get();
    GameObject::AdoptNew(std::move(copy), parent);
    if (worldPositionStays) raw->transform()->SetPosition(worldPos);
    return raw;
}

void Object::StartNewLife(Object* obj) {
    if (!obj) return;
    auto& t = Table();
    const uint64_t oldId = obj->id_;
    obj->id_ = g_nextId++;
    // The slot must follow the new id, or the object itself would read as dead and its destructor
    // would not free the slot.
    if (obj->slot_ < t.size() && t[obj->slot_].id == oldId) t[obj->slot_].id = obj->id_;
    Engine::OnNewLife(obj, oldId);
}

void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    // A child is refused with a warning and stays in its scene.
    if (go->parent()) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    SceneManager::MoveToScene(go, SceneManager::DontDestroyScene());
}

}  // namespace engine
