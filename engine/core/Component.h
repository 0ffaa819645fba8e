// Component and Behaviour: the lifecycle callbacks the engine calls, timed calls, routines.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Routine;
struct RoutineHandle;

namespace detail {
// Routines of one behaviour; the task module provides the concrete list.
struct RoutineContainer {
    virtual ~RoutineContainer() = default;
    // Destroys every routine frame (locals destructed).
    virtual void StopAll() = 0;
};
}  // namespace detail

class Component : public Object {
  public:
    Component() { isComponent_ = true; }
    // The clone: copies the fields, not the engine state (a copy is not awake, not attached).
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    // Set with the object it is attached to (an object's transform never changes).
    Transform* transform() const { return transform_; }
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // True for Behaviour-derived components.
    virtual bool IsBehaviour() const { return false; }
    // True for the 2D colliders (set by their constructor), so walks for them skip a type test.
    bool IsCollider() const { return isCollider_; }
    // Enabled (always for plain components) and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return enabledInWorld_; }

    // Lifecycle; see engine.md. Exceptions thrown here are logged as unhandled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions mark themselves unused, so the update passes skip them from then on.
    virtual void Update() { unusedCalls_ |= kUnusedUpdate; }
    virtual void LateUpdate() { unusedCalls_ |= kUnusedLateUpdate; }
    virtual void FixedUpdate() { unusedCalls_ |= kUnusedFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // As the update callbacks: the trigger calls skip a class that does not override them.
    virtual void OnTriggerEnter2D(Collider2D*) { unusedCalls_ |= kUnusedTriggerEnter; }
    virtual void OnTriggerExit2D(Collider2D*) { unusedCalls_ |= kUnusedTriggerExit; }
    // False once a call showed that the class does not override that trigger callback.
    bool MayHearTrigger(bool enter) const {
        return !(unusedCalls_ & (enter ? kUnusedTriggerEnter : kUnusedTriggerExit));
    }

    // Runs `fn` once after `seconds` of scaled time (step 6 of the frame). `key` names the call
    // for CancelInvoke/IsInvoking. Pending calls die with the component.
    void Invoke(std::string key, float seconds, std::function<void()> fn);
    // Runs `fn` after `seconds`, then every `repeatRate` seconds.
    void InvokeRepeating(std::string key, float seconds, float repeatRate, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(std::string_view key);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view key) const;

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

  protected:
    bool isCollider_ = false;  // set by the collider classes
    // Behaviour's own enabled flag; plain components are always enabled.
    bool selfEnabled_ = true;

  private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    friend class CloneAccess;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    Cloner cloner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledInWorld_ = false;  // OnEnable ran and OnDisable has not
    bool inStartQueue_ = false;
    int updateIndex_ = -1;  // place in the engine's update list
    static constexpr uint8_t kUnusedUpdate = 1, kUnusedLateUpdate = 2, kUnusedFixedUpdate = 4;
    static constexpr uint8_t kUnusedTriggerEnter = 8, kUnusedTriggerExit = 16;
    // Update and trigger callbacks the class does not override (a property of the class).
    uint8_t unusedCalls_ = 0;
    uint32_t offEpoch_ = 0;  // the engine's flush count when it was last switched off
};

class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool IsBehaviour() const override { return true; }
    bool enabled() const { return selfEnabled_; }
    // OnEnable/OnDisable run only on a real change of isActiveAndEnabled.
    void SetEnabled(bool enabled);

    // Routines run in step 6 of the frame and are destroyed when this behaviour's object is
    // deactivated or destroyed (not when only the behaviour is disabled). Defined by the task module.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    detail::RoutineContainer* routineContainer() const { return routines_.get(); }
    void SetRoutineContainer(std::unique_ptr<detail::RoutineContainer> c) { routines_ = std::move(c); }

  private:
    std::unique_ptr<detail::RoutineContainer> routines_;
};

}  // namespace engine
