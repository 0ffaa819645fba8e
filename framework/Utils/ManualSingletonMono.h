// Base of the scene managers: registers itself as the one instance of T when created; never creates one.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Log.h"

namespace Orvik {

template <class T>
class ManualSingletonMono : public engine::Behaviour {
public:
    // The registered instance, or null (with a warning when none is registered, silently once quitting).
    static T* Instance() {
        auto& s = State();
        if (s.quitting) return nullptr;
        if (T* t = s.instance.Get()) return t;
        engine::Debug::LogWarning("Cannot find Object with type " + engine::QualifiedTypeName<T>());
        return nullptr;
    }
    static bool IsInstanceValid() { return static_cast<bool>(State().instance); }

    // Creation step: a second live instance loses this component only (its object stays).
    void Awake() override {
        auto& s = State();
        if (s.instance && s.instance.Get() != static_cast<T*>(this)) {
            engine::Debug::LogWarning("Already has intsance of " + engine::QualifiedTypeName<T>());
            engine::Object::Destroy(this);
            return;
        }
        s.instance = static_cast<T*>(this);
    }
    // Destruction step: clears the registration if it is this component.
    void OnDestroy() override {
        auto& s = State();
        if (s.instance.Get() == static_cast<T*>(this)) s.instance = nullptr;
    }
    // Quit notification: the flag is per T and never cleared.
    void OnApplicationQuit() final { State().quitting = true; }

private:
    struct StaticState {
        engine::Ref<T> instance;
        bool quitting = false;
    };
    static StaticState& State() {
        static StaticState s;
        static bool hooked = [] {
            // A test reset frees every object; the flags of the old world go with it.
            engine::Engine::AddResetHook([] { s = StaticState{}; });
            return true;
        }();
        (void)hooked;
        return s;
    }
};

}  // namespace Orvik
