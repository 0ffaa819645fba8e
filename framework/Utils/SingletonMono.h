// Scene-component singleton that finds or creates its instance on demand.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

namespace Orvik {

template <class T>
class SingletonMono : public engine::Behaviour {
public:
    // Never null: the first active T of the loaded scenes, else a new object "[@" + short type name + "]".
    static T* Instance() {
        engine::Ref<T>& s = Singleton();
        if (T* t = s.Get()) return t;
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            engine::GameObject* go = engine::GameObject::Create("[@" + engine::ShortTypeName<T>() + "]");
            found = go->AddComponent<T>();
        }
        s = found;
        return found;
    }
    static bool IsInstanceValid() { return static_cast<bool>(Singleton()); }

    // Renames this object to T's short type name; the registration stays.
    void Clear() {
        if (gameObject()) gameObject()->SetName(engine::ShortTypeName<T>());
    }

private:
    static engine::Ref<T>& Singleton() {
        static engine::Ref<T> singleton;
        return singleton;
    }
};

}  // namespace Orvik
