// Template bodies of ExecuteEvents (included by PointerEventData.h).
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::ExecuteEvents {

template <class H>
bool CanHandle(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

template <class H>
bool Execute(GameObject* go, const std::function<void(H&)>& fn) {
    if (!go || !go->activeInHierarchy()) return false;
    // Handlers may add or remove components: collect first, re-check liveness before each call.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        H* h = dynamic_cast<H*>(c);
        Engine::Guard("UI event handler", [&] { fn(*h); });
    }
    return !targets.empty();
}

template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        if (CanHandle<H>(g)) return g;
    return nullptr;
}

template <class H>
GameObject* ExecuteHierarchy(GameObject* go, const std::function<void(H&)>& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (!target) return nullptr;
    // The handler may destroy its own object: report it only while it lives.
    Ref<GameObject> keep(target);
    Execute<H>(target, fn);
    return keep.Get();
}

}  // namespace engine::ExecuteEvents
