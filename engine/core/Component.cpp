// Component and Behaviour: copies, enabling, timed calls.
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Connects components to the engine: timed calls go to Engine with the component as their owner,
// and SetEnabled turns a change of the flag into an enable or disable call. selfEnabled_ is the
// requested state, while enabledInWorld_ records whether OnEnable has taken effect. Besides what
// Object copies, a copy takes only the requested state.
Component::Component(const Component& other) : Object(other), selfEnabled_(other.selfEnabled_) {
    isComponent_ = true;
}

Component::~Component() { Engine::ForgetComponent(this); }

const std::string& Component::tag() const {
    // tag() returns a reference, so the empty result needs storage that outlives the call.
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}

bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->CompareTag(t); }

void Component::Invoke(std::string key, float seconds, std::function<void()> fn) {
    Engine::ScheduleInvoke(this, std::move(key), seconds, 0.f, std::move(fn));
}

void Component::InvokeRepeating(std::string key, float seconds, float repeatRate, std::function<void()> fn) {
    Engine::ScheduleInvoke(this, std::move(key), seconds, repeatRate, std::move(fn));
}

// A null key stands for all of this component's calls; the overload below passes a pointer to one.
void Component::CancelInvoke() { Engine::CancelInvokes(this, nullptr); }

void Component::CancelInvoke(std::string_view key) {
    std::string k(key);
    Engine::CancelInvokes(this, &k);
}

bool Component::IsInvoking() const { return Engine::HasInvokes(this, nullptr); }

bool Component::IsInvoking(std::string_view key) const {
    std::string k(key);
    return Engine::HasInvokes(this, &k);
}

// The routines are left out, so a copy starts with none running.
Behaviour::Behaviour(const Behaviour& other) : Component(other) {}

Behaviour::~Behaviour() {
    // Routine frames go first: their locals may refer to this behaviour.
    routines_.reset();
}

void Behaviour::SetEnabled(bool enabled) {
    if (selfEnabled_ == enabled || destroying_) return;
    selfEnabled_ = enabled;
    GameObject* go = gameObject();
    // On an inactive object only the flag changes; no callback is due.
    if (!go || !go->activeInHierarchy()) return;
    if (enabled) {
        if (!enabledInWorld_) Engine::OnComponentEnabled(this);
    } else if (enabledInWorld_) {
        Engine::OnComponentDisabled(this);
    }
}

}  // namespace engine
