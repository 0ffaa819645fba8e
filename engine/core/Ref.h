// Ref<T>: a weak handle to an engine object that reads as null once the object is freed.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Prefetch.h"

namespace engine {

namespace detail {
class RefBase;
// Active while Instantiate copies a tree: every Ref constructed as a copy registers here so it
// can be pointed at the copy afterwards.
void RegisterClonedRef(RefBase* ref);
void UnregisterClonedRef(RefBase* ref);
// Set by Instantiate while it copies (every Ref copy and destruction asks).
inline bool g_cloneInProgress = false;
inline bool CloneInProgress() {
    return g_cloneInProgress;
}

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* obj) { Assign(obj); }
    RefBase(const RefBase& o) : slot_(o.slot_), id_(o.id_) {
        if (CloneInProgress() && id_) RegisterClonedRef(this);
    }
    RefBase& operator=(const RefBase& o) {
        slot_ = o.slot_;
        id_ = o.id_;
        return *this;
    }
    ~RefBase() {
        if (CloneInProgress() && id_) UnregisterClonedRef(this);
    }
    Object* GetObject() const { return id_ ? Object::FromSlot(slot_, id_) : nullptr; }
    uint64_t InstanceId() const { return id_; }
    // Look-ahead for a walk over many handles: first the slot's entry, later (once that is in) the
    // object's first `lines` cache lines.
    void PrefetchSlot() const {
        if (id_) Prefetch(Object::SlotEntry(slot_));
    }
    void PrefetchObject(int lines) const {
        const Object::Slot* e = id_ ? Object::SlotEntry(slot_) : nullptr;
        if (e) PrefetchLines(e->ptr, lines);
    }
    void Assign(const Object* obj) {
        if (obj) {
            slot_ = obj->SlotIndex();
            id_ = obj->GetInstanceID();
        } else {
            slot_ = 0;
            id_ = 0;
        }
    }

private:
    uint32_t slot_ = 0;
    uint64_t id_ = 0;
};
}  // namespace detail

template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* obj) : RefBase(obj) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : RefBase(o.Get()) {}

    Ref& operator=(const T* obj) {
        Assign(obj);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Assign(nullptr);
        return *this;
    }

    // Null once the object is freed. The pointer is valid within the current call only.
    T* Get() const { return static_cast<T*>(const_cast<Object*>(GetObject())); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
};

}  // namespace engine
