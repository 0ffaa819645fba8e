// GameObject: a named node of a scene with an active flag, children and components.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

namespace detail {
// The component as a T, or null. Whether a class of component is a T, and where its T part lies, is
// found by one cast search per class and remembered in a small table, so lookups of a component by
// type read the table instead of searching casts per component. Classes beyond the table's room are
// cast each time.
template <class T>
T* ComponentAs(Component* c) {
    if (!c) return nullptr;
    constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    constexpr int kRoom = 96;
    struct Seen {
        const std::type_info* types[kRoom];
        std::ptrdiff_t offsets[kRoom];
        int count = 0;
    };
    thread_local Seen seen;
    const std::type_info* type = &typeid(*c);
    for (int i = 0; i < seen.count; ++i) {
        if (seen.types[i] != type) continue;
        const std::ptrdiff_t offset = seen.offsets[i];
        return offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
    T* t = dynamic_cast<T*>(c);
    if (seen.count < kRoom) {
        seen.types[seen.count] = type;
        seen.offsets[seen.count] = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
        ++seen.count;
    }
    return t;
}
}  // namespace detail

class GameObject final : public Object {
  public:
    // A new active object under `parent`, or at the root of the active scene. TTransform lets UI
    // objects carry a RectTransform in place of the plain Transform.
    template <class TTransform = Transform>
    requires std::is_base_of_v<Transform, TTransform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        return CreateWith(std::move(name), parent, std::make_unique<TTransform>(), &CloneAs<TTransform>);
    }

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Awake/OnEnable or OnDisable run synchronously on the subtree, only on a real change.
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    // Awake (and OnEnable when enabled) run inside AddComponent when the object is active.
    template <class T, class... A>
    requires std::is_base_of_v<Component, T> T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c), &CloneAs<T>);
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Hierarchy views; Transform offers the same.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    // Depth-first search of the loaded scenes (roots in order, then the kept-across-loads scene).
    static GameObject* Find(std::string_view name);

  private:
    friend class Transform;
    friend class Object;
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class CloneAccess;

    GameObject() = default;
    static GameObject* CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> t,
                                  Component::Cloner cloner);
    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(c));
        else
            return nullptr;
    }
    void Attach(std::unique_ptr<Component> c, Component::Cloner cloner);
    // Places a new, unattached tree under `parent` (or the active scene's roots) and activates it.
    static void AdoptNew(std::unique_ptr<GameObject> go, Transform* parent);
    void SetSceneRecursive(Scene* scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    void UpdateHierarchyActive(bool parentActive);

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

template <class T>
requires std::is_base_of_v<Component, T> T* Object::Instantiate(const T* original, Transform* parent,
                                                                bool worldPositionStays) {
    if (!original || !original->gameObject()) return nullptr;
    const GameObject* go = original->gameObject();
    // The copy's component at the same place as the original's.
    size_t index = 0;
    for (; index < go->components().size(); ++index)
        if (go->components()[index].get() == original) break;
    GameObject* copy = Instantiate(go, parent, worldPositionStays);
    if (!copy || index >= copy->components().size()) return nullptr;
    return dynamic_cast<T*>(copy->components()[index].get());
}

// Finds the first live component of type T in the loaded scenes (active objects and enabled
// behaviours only, unless includeInactive).
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine
