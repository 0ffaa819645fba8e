// Pool of scene objects copied from one template; last returned is first handed out.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"

namespace Orvik {

// T is a component type.
template <class T>
class ZunObjectPool {
  public:
    // `preloads`: objects that already exist; each is deactivated and made free, not re-parented.
    ZunObjectPool(T* tmpl, engine::Transform* container, const std::vector<T*>* preloads = nullptr)
        : _template(tmpl), _container(container) {
        if (!preloads) return;
        for (T* obj : *preloads) {
            if (!obj || free_.count(obj->GetInstanceID())) continue;
            index_[obj->GetInstanceID()] = _allObjs.size();
            _allObjs.emplace_back(obj);
            obj->gameObject()->SetActive(false);
            PushFree(obj);
        }
    }

    // A free object (activated), or a new copy of the template under the container; null without a
    // template. A reused object is not re-parented or reset: the caller positions it. It starts a
    // new life: the pooled component and its game object get new instance ids, so Refs to them
    // taken in an earlier life read as gone (its other components and children keep theirs).
    T* Get() {
        T* obj = nullptr;
        while (!_inActiveObjs.empty() && !obj) {
            engine::Ref<T> top = _inActiveObjs.back();
            _inActiveObjs.pop_back();
            if (auto node = free_.extract(top.InstanceId())) spareFree_.push_back(std::move(node));
            obj = top.Get();  // skips objects destroyed while the pool held them
        }
        if (obj) {
            StartNewLife(obj);
        } else {
            obj = MakeNew();
            if (!obj) return nullptr;
            index_[obj->GetInstanceID()] = _allObjs.size();
            _allObjs.emplace_back(obj);
        }
        obj->gameObject()->SetActive(true);
        return obj;
    }

    // Parks an object under the container, keeping its world position. Null, destroyed and
    // already-free objects are ignored.
    void Remove(T* obj) {
        if (!obj || !obj->gameObject()) return;
        if (free_.count(obj->GetInstanceID())) return;
        if (engine::Transform* c = _container.Get()) obj->transform()->SetParent(c, true);
        obj->gameObject()->SetActive(false);
        PushFree(obj);
    }

    // Frees every pooled object whose own object is active; nothing is re-parented.
    void RemoveAll() {
        for (auto& ref : _allObjs) {
            T* obj = ref.Get();
            if (!obj || !obj->gameObject()->activeSelf()) continue;
            obj->gameObject()->SetActive(false);
            if (!free_.count(obj->GetInstanceID())) PushFree(obj);
        }
    }

    size_t FreeCount() const { return _inActiveObjs.size(); }
    size_t TotalCount() const { return _allObjs.size(); }

  private:
    T* MakeNew() {
        T* tmpl = _template.Get();
        if (!tmpl) return nullptr;
        T* copy = engine::Object::Instantiate(tmpl, _container.Get());
        if (!copy) return nullptr;
        engine::Transform* t = copy->transform();
        t->SetLocalScale(engine::Vector3::one());
        t->SetLocalEulerAngles(engine::Vector3::zero());
        t->SetLocalPosition(engine::Vector3::zero());
        return copy;
    }
    void StartNewLife(T* obj) {
        const uint64_t oldId = obj->GetInstanceID();
        engine::Object::StartNewLife(obj->gameObject());
        engine::Object::StartNewLife(obj);
        auto it = index_.find(oldId);
        if (it == index_.end()) return;
        const size_t at = it->second;
        // The entry is moved to the new id without freeing and allocating a node.
        auto node = index_.extract(it);
        node.key() = obj->GetInstanceID();
        index_.insert(std::move(node));
        _allObjs[at] = obj;
    }
    void PushFree(T* obj) {
        _inActiveObjs.emplace_back(obj);
        if (spareFree_.empty()) {
            free_.insert(obj->GetInstanceID());
            return;
        }
        auto node = std::move(spareFree_.back());
        spareFree_.pop_back();
        node.value() = obj->GetInstanceID();
        free_.insert(std::move(node));
    }

    engine::Ref<T> _template;
    engine::Ref<engine::Transform> _container;
    std::vector<engine::Ref<T>> _allObjs;
    std::vector<engine::Ref<T>> _inActiveObjs;    // stack: back is the top
    std::unordered_set<uint64_t> free_;           // instance ids of the free objects
    std::unordered_map<uint64_t, size_t> index_;  // instance id -> place in _allObjs
    // Nodes taken out of free_, kept for the next object freed: a busy pool does not allocate.
    std::vector<typename std::unordered_set<uint64_t>::node_type> spareFree_;
};

}  // namespace Orvik
