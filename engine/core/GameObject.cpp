// GameObject creation, activation and component attachment.
#include "engine/core/GameObject.h"

#include <algorithm>
#include <memory>
#include <new>

#include "engine/core/Engine.h"
#include "engine/core/Prefetch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Refs to a list's items as it is now, for walks whose callbacks may change the list: the first few
// on the stack (pooled objects switch on and off every frame), the rest on the heap.
template <class T>
class RefsNow {
  public:
    explicit RefsNow(const std::vector<std::unique_ptr<T>>& list) : count_(list.size()) {
        // The items are asked for together: each handle reads its item.
        if (count_ > 1)
            for (const auto& item : list) PrefetchLines(item.get(), 2);
        // Only the handles in use are made: most lists are short.
        for (size_t i = 0; i < count_; ++i)
            if (i < kFew)
                new (Few(i)) Ref<T>(list[i].get());
            else
                more_.emplace_back(list[i].get());
    }
    ~RefsNow() {
        for (size_t i = 0; i < std::min(count_, kFew); ++i) std::destroy_at(Few(i));
    }
    RefsNow(const RefsNow&) = delete;
    RefsNow& operator=(const RefsNow&) = delete;
    size_t size() const { return count_; }
    Ref<T>& operator[](size_t i) { return i < kFew ? *Few(i) : more_[i - kFew]; }

  private:
    static constexpr size_t kFew = 8;
    Ref<T>* Few(size_t i) { return std::launder(reinterpret_cast<Ref<T>*>(few_ + i * sizeof(Ref<T>))); }
    alignas(Ref<T>) unsigned char few_[kFew * sizeof(Ref<T>)];
    std::vector<Ref<T>> more_;
    size_t count_;
};

}  // namespace

GameObject::~GameObject() {
    // Children first, then components; destructors only (the destroy sequence ran before).
    children_.clear();
    components_.clear();
}

GameObject* GameObject::CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> t,
                                   Component::Cloner cloner) {
    std::unique_ptr<GameObject> go(new GameObject());
    go->SetName(std::move(name));
    t->gameObject_ = go.get();
    t->transform_ = t.get();
    t->cloner_ = cloner;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    GameObject* raw = go.get();
    AdoptNew(std::move(go), parent);
    return raw;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

void GameObject::AdoptNew(std::unique_ptr<GameObject> go, Transform* parent) {
    GameObject* raw = go.get();
    bool parentActive = true;
    if (parent && parent->gameObject()) {
        GameObject* p = parent->gameObject();
        raw->parent_ = p;
        raw->SetSceneRecursive(p->scene_);
        parentActive = p->activeInHierarchy_;
        p->children_.push_back(std::move(go));
    } else {
        Scene& scene = SceneManager::GetActiveScene();
        raw->parent_ = nullptr;
        raw->SetSceneRecursive(&scene);
        scene.roots_.push_back(std::move(go));
    }
    raw->activeInHierarchy_ = false;
    raw->UpdateHierarchyActive(parentActive);
}

void GameObject::Attach(std::unique_ptr<Component> c, Component::Cloner cloner) {
    Component* raw = c.get();
    const uint32_t slot = raw->SlotIndex();
    const uint64_t id = raw->GetInstanceID();
    raw->gameObject_ = this;
    raw->transform_ = transform_;
    raw->cloner_ = cloner;
    components_.push_back(std::move(c));
    if (activeInHierarchy_) {
        raw->awoken_ = true;
        Engine::Guard("Awake", [&] { raw->Awake(); });
        if (Object::IsAlive(slot, id) && activeInHierarchy_ && raw->selfEnabled_ && !raw->enabledInWorld_ &&
            !raw->destroying_)
            Engine::OnComponentEnabled(raw);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroying_) return;
    activeSelf_ = active;
    UpdateHierarchyActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateHierarchyActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    const uint32_t selfSlot = SlotIndex();
    const uint64_t selfId = GetInstanceID();
    if (!now) {
        // Still active here; the hooks' callbacks may change that, or free this object.
        Engine::NotifyDeactivating(this);
        if (!Object::IsAlive(selfSlot, selfId)) return;
        now = parentActive && activeSelf_;
        if (now == activeInHierarchy_) return;
    }
    activeInHierarchy_ = now;
    // Callbacks may add or destroy components: walk the ones there now, each read again through its
    // Ref; new ones handle themselves in Attach.
    RefsNow<Component> comps(components_);
    for (size_t i = 0; i < comps.size(); ++i) {
        Ref<Component>& ref = comps[i];
        Component* c = ref.Get();
        if (!c || c->gameObject_ != this) continue;
        if (now) {
            if (activeInHierarchy_ != now) return;  // a callback changed our state again
            if (!c->awoken_) {
                c->awoken_ = true;
                Engine::Guard("Awake", [&] { c->Awake(); });
                if (!Object::IsAlive(selfSlot, selfId)) return;
                c = ref.Get();
                if (!c) continue;
            }
            if (activeInHierarchy_ && c->selfEnabled_ && !c->enabledInWorld_ && !c->destroying_)
                Engine::OnComponentEnabled(c);
        } else {
            if (c->enabledInWorld_) Engine::OnComponentDisabled(c);
            if (!Object::IsAlive(selfSlot, selfId)) return;
            c = ref.Get();
            if (c && c->IsBehaviour())
                if (auto* rc = static_cast<Behaviour*>(c)->routineContainer()) rc->StopAll();
        }
        if (!Object::IsAlive(selfSlot, selfId)) return;
    }
    RefsNow<GameObject> kids(children_);
    for (size_t i = 0; i < kids.size(); ++i) {
        Ref<GameObject>& k = kids[i];
        if (activeInHierarchy_ != now) return;
        if (GameObject* ch = k.Get(); ch && ch->parent_ == this) ch->UpdateHierarchyActive(now);
    }
}

GameObject* GameObject::Find(std::string_view name) {
    std::function<GameObject*(GameObject*)> walk = [&](GameObject* g) -> GameObject* {
        if (!g->activeInHierarchy_) return nullptr;
        if (g->name() == name) return g;
        for (auto& ch : g->children_)
            if (auto* f = walk(ch.get())) return f;
        return nullptr;
    };
    for (Scene* s : SceneManager::LoadedScenes())
        for (auto& r : s->roots())
            if (auto* f = walk(r.get())) return f;
    return nullptr;
}

}  // namespace engine
