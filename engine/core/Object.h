// Base of every engine object: a unique instance id, a name, and a slot in the liveness table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Component;

class Object {
public:
    Object();
    // A copy is a new object: new id, same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Never reused within a process.
    uint64_t GetInstanceID() const { return id_; }
    const std::string& name() const;
    void SetName(std::string name);

    // Short and dotted qualified names of the dynamic type.
    const std::string& TypeName() const;
    const std::string& QualifiedTypeName() const;

    // Deferred: takes effect after this frame's LateUpdate. A game object takes its children and
    // components with it; a component goes alone. Null and dead objects are ignored.
    static void Destroy(Object* obj);
    // Deferred by `delay` seconds of scaled time, then as Destroy.
    static void Destroy(Object* obj, float delay);
    // At once (tests and set-up code).
    static void DestroyImmediate(Object* obj);

    // Deep copy of a game object tree (see engine.md); placed under `parent`, or at the root of the
    // active scene. Refs inside the copied tree are remapped to the copy.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

    static void DontDestroyOnLoad(Object* obj);

    // Gives `obj` a fresh instance id (a new life, for pooled objects): every Ref and engine handle
    // taken before reads as gone, and its pending timed calls are cancelled. The object itself, its
    // place, state and pending destroy are untouched. Other objects (its components, children) keep
    // their ids.
    static void StartNewLife(Object* obj);

    // Liveness table.
    struct Slot {
        Object* ptr = nullptr;
        uint64_t id = 0;
    };
    static Object* FromSlot(uint32_t slot, uint64_t id) {
        // Null until the first object registers (constant-initialised, so safe at any time).
        const std::vector<Slot>* t = table_;
        return t && slot < t->size() && (*t)[slot].id == id ? (*t)[slot].ptr : nullptr;
    }
    // For a walk's look-ahead: the slot's entry, and the object it holds now (whatever its id).
    static const Slot* SlotEntry(uint32_t slot) {
        const std::vector<Slot>* t = table_;
        return t && slot < t->size() ? &(*t)[slot] : nullptr;
    }
    uint32_t SlotIndex() const { return slot_; }
    // True until the object in that slot with that id is freed (a pending Destroy still reads as
    // alive). Takes the slot, not a pointer, so it is safe to ask after the object was freed.
    static bool IsAlive(uint32_t slot, uint64_t id) { return FromSlot(slot, id) != nullptr; }

protected:
    // Set while the destroy sequence runs: the object may still be reached but is going away.
    bool destroying_ = false;
    friend class Engine;
    friend class GameObject;
    friend class Component;

private:
    void Register();
    static std::vector<Slot>& Table();
    static inline std::vector<Slot>* table_ = nullptr;  // Table(), once made
    uint64_t id_ = 0;
    uint32_t slot_ = 0;
    bool isComponent_ = false;  // set by Component: its name is its game object's
    std::string name_;
};

}  // namespace engine
