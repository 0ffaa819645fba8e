// The frame driver and the lifecycle lists (start queue, update list, destroys, timed calls).
#include "engine/core/Engine.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Handle {
    uint32_t slot;
    uint64_t id;
    Object* Get() const { return Object::FromSlot(slot, id); }
};

struct InvokeEntry {
    Handle comp;
    std::string key;
    double due;
    float repeat;
    std::function<void()> fn;
    bool done = false;
};

struct DelayedDestroy {
    Handle obj;
    double due;
};

struct State {
    // A behaviour switched off keeps its entry until the next flush, so one switched off and on
    // again within a pass keeps its place; `holes` counts null and switched-off entries.
    std::vector<Component*> updateList;
    // Per entry: the callbacks its class does not override (skipped without touching the component)
    // and kOff for a switched-off entry. Off entries, and quiet ones (a class that overrides none of
    // the three), are dropped once they are a quarter of the list: no pass would call them.
    std::vector<uint8_t> updateBits;
    std::vector<Component*> pendingUpdates;
    size_t holes = 0;
    size_t quiet = 0;         // entries found quiet since the last drop
    uint32_t flushEpoch = 0;  // counts flushes: an entry switched off before the last one is gone
    std::vector<Handle> startQueue;
    std::vector<Handle> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<InvokeEntry> invokes;
    std::map<FrameStep, std::vector<std::function<void()>>> hooks;
    std::vector<std::function<void()>> resetHooks;
    std::vector<std::function<void()>> quitHooks;
    std::vector<std::function<void(GameObject*)>> deactivateHooks;
    bool quitting = false;
};

// Never freed, for the same reason as the liveness table.
State& S() {
    static auto* s = new State();
    return *s;
}

constexpr int kPending = -2;
constexpr uint8_t kOff = 0x80;

}  // namespace

struct Engine::Impl {
    // The bits of an entry whose class overrides none of the update callbacks.
    static constexpr uint8_t kQuiet =
        Component::kUnusedUpdate | Component::kUnusedLateUpdate | Component::kUnusedFixedUpdate;
    static void FlushUpdateList() {
        auto& s = S();
        ++s.flushEpoch;
        const size_t dropping = s.holes + s.quiet;
        if (dropping && dropping * 4 >= s.updateList.size()) {
            size_t w = 0;
            for (size_t r = 0; r < s.updateList.size(); ++r) {
                Component* c = s.updateList[r];
                if (!c) continue;
                // A quiet one leaves as if switched off; enabled again, it joins at the end (its place
                // in the order never mattered, since nothing of it is called).
                if ((s.updateBits[r] & kOff) || (s.updateBits[r] & kQuiet) == kQuiet) {
                    c->updateIndex_ = -1;
                    continue;
                }
                if (w != r) {
                    c->updateIndex_ = static_cast<int>(w);
                    s.updateList[w] = c;
                    s.updateBits[w] = s.updateBits[r];
                }
                ++w;
            }
            s.updateList.resize(w);
            s.updateBits.resize(w);
            s.holes = 0;
            s.quiet = 0;
        }
        for (Component* c : s.pendingUpdates) {
            c->updateIndex_ = static_cast<int>(s.updateList.size());
            s.updateList.push_back(c);
            s.updateBits.push_back(c->unusedCalls_);
            if ((c->unusedCalls_ & kQuiet) == kQuiet) ++s.quiet;
        }
        s.pendingUpdates.clear();
    }

    static void RunHooks(FrameStep step) {
        auto& s = S();
        auto it = s.hooks.find(step);
        if (it == s.hooks.end()) return;
        for (size_t i = 0; i < it->second.size(); ++i) {
            auto hook = it->second[i];
            Engine::Guard("frame step", hook);
        }
    }

    // The first entry from `i` on whose bits are free of `mask` (one the pass calls), or n. A frame's
    // update list is mostly entries without the pass's callback: they are skipped eight at a time.
    static size_t NextCalled(const uint8_t* bits, size_t i, size_t n, uint8_t mask) {
        if constexpr (std::endian::native == std::endian::little) {
            constexpr uint64_t kOnes = 0x0101010101010101ull;
            for (; i + 8 <= n; i += 8) {
                uint64_t word;
                std::memcpy(&word, bits + i, sizeof word);
                const uint64_t left = word & (kOnes * mask);  // a zero byte is an entry to call
                // The lowest flagged byte is the first zero byte.
                const uint64_t zero = (left - kOnes) & ~left & (kOnes << 7);
                if (zero) return i + static_cast<size_t>(std::countr_zero(zero) >> 3);
            }
        }
        while (i < n && (bits[i] & mask)) ++i;
        return i;
    }

    template <class F>
    static void UpdatePass(uint8_t unused, F call) {
        auto& s = S();
        FlushUpdateList();
        const uint8_t mask = kOff | unused;
        const size_t n = s.updateList.size();
        // The bits are read as the walk reaches them: a call may change those of later entries.
        for (size_t i = NextCalled(s.updateBits.data(), 0, n, mask); i < n;
             i = NextCalled(s.updateBits.data(), i + 1, n, mask)) {
            if (i + kPrefetchAhead < n) Prefetch(s.updateList[i + kPrefetchAhead]);
            Component* c = s.updateList[i];
            if (!c || !c->HasStarted() || !c->enabledInWorld_) continue;
            try {
                call(c);
            } catch (...) {
                Engine::LogUnhandled(std::current_exception());
            }
            // A component destroyed by its own call has left the list.
            if (Component* d = s.updateList[i]) {
                const bool wasQuiet = (s.updateBits[i] & kQuiet) == kQuiet;
                s.updateBits[i] |= d->unusedCalls_;
                if (!wasQuiet && (s.updateBits[i] & kQuiet) == kQuiet) ++s.quiet;
            }
        }
    }

    static void RunStarts() {
        auto& s = S();
        std::vector<Handle> queue;
        queue.swap(s.startQueue);
        for (auto& h : queue) {
            auto* c = static_cast<Component*>(h.Get());
            if (!c) continue;
            c->inStartQueue_ = false;
            if (!c->isActiveAndEnabled() || c->HasStarted()) continue;
            c->started_ = true;
            Engine::Guard("Start", [&] { c->Start(); });
        }
    }

    static void RunInvokes() {
        auto& s = S();
        size_t n = s.invokes.size();
        double now = Time::timeAsDouble();
        for (size_t i = 0; i < n; ++i) {
            if (s.invokes[i].done) continue;
            if (!s.invokes[i].comp.Get()) {
                s.invokes[i].done = true;
                continue;
            }
            if (s.invokes[i].due > now + 1e-9) continue;
            std::function<void()> fn = s.invokes[i].fn;
            if (s.invokes[i].repeat > 0)
                s.invokes[i].due += s.invokes[i].repeat;
            else
                s.invokes[i].done = true;
            Engine::Guard("Invoke", fn);
        }
        std::erase_if(s.invokes, [](const InvokeEntry& e) { return e.done; });
    }

    static void RunDestroys() {
        auto& s = S();
        double now = Time::timeAsDouble();
        for (auto& d : s.delayedDestroys)
            if (d.due <= now + 1e-9) s.destroyQueue.push_back(d.obj);
        std::erase_if(s.delayedDestroys, [&](const DelayedDestroy& d) { return d.due <= now + 1e-9; });
        for (size_t i = 0; i < s.destroyQueue.size(); ++i)
            if (Object* o = s.destroyQueue[i].Get()) Engine::DestroyNow(o);
        s.destroyQueue.clear();
    }

    // Handlers may add or destroy components and objects: walk Refs to what is there now.
    static void CallQuit(GameObject* go) {
        std::vector<Ref<Component>> comps;
        for (auto& c : go->components())
            if (c->IsBehaviour()) comps.emplace_back(c.get());
        std::vector<Ref<GameObject>> kids;
        for (auto& ch : go->children()) kids.emplace_back(ch.get());
        for (auto& r : comps)
            if (Component* c = r.Get()) Engine::Guard("OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        for (auto& k : kids)
            if (GameObject* ch = k.Get()) CallQuit(ch);
    }

    // Destroy sequence of a subtree: OnDisable (if enabled), then OnDestroy for awoken components.
    // The subtree's objects are marked first, so a destroy asked for inside it during the sequence
    // is left to this one (OnDestroy runs once).
    static void MarkDestroying(GameObject* go, std::vector<Ref<Component>>& awoken) {
        go->destroying_ = true;
        for (auto& c : go->components())
            if (c->HasAwoken()) awoken.emplace_back(c.get());
        for (auto& ch : go->children()) MarkDestroying(ch.get(), awoken);
    }
};

void Engine::LogUnhandled(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Debug::LogException(ex.what());
    } catch (...) {
        Debug::LogException("unknown exception");
    }
}

void Engine::AddStepHook(FrameStep step, std::function<void()> hook) {
    S().hooks[step].push_back(std::move(hook));
}
void Engine::AddResetHook(std::function<void()> hook) {
    S().resetHooks.push_back(std::move(hook));
}
void Engine::AddQuitHook(std::function<void()> hook) {
    S().quitHooks.push_back(std::move(hook));
}
void Engine::AddDeactivateHook(std::function<void(GameObject*)> hook) {
    S().deactivateHooks.push_back(std::move(hook));
}

void Engine::NotifyDeactivating(GameObject* go) {
    auto& hooks = S().deactivateHooks;
    for (size_t i = 0; i < hooks.size(); ++i) Guard("OnDisable", [&] { hooks[i](go); });
}

void Engine::RunFrame() {
    Time::BeginFrame();
    Impl::RunHooks(FrameStep::Input);
    while (Time::ConsumeFixedStep()) {
        Impl::UpdatePass(Component::kUnusedFixedUpdate, [](Component* c) { c->FixedUpdate(); });
        Impl::RunHooks(FrameStep::Physics);
    }
    Impl::RunStarts();
    Impl::UpdatePass(Component::kUnusedUpdate, [](Component* c) { c->Update(); });
    Impl::RunHooks(FrameStep::Tasks);
    Impl::RunInvokes();
    Impl::RunHooks(FrameStep::Routines);
    Impl::RunHooks(FrameStep::Tweens);
    Impl::UpdatePass(Component::kUnusedLateUpdate, [](Component* c) { c->LateUpdate(); });
    Impl::RunDestroys();
    Impl::RunHooks(FrameStep::Render);
    Impl::RunHooks(FrameStep::EndOfFrame);
    SceneManager::ProcessPendingLoad();
}

void Engine::OnComponentEnabled(Component* c) {
    auto& s = S();
    c->enabledInWorld_ = true;
    if (c->IsBehaviour()) {
        if (c->updateIndex_ == -1) {
            // One known to override none of the update callbacks (a pooled object switched on again)
            // has nothing to be called for: it stays off the list.
            if ((c->unusedCalls_ & Impl::kQuiet) != Impl::kQuiet) {
                c->updateIndex_ = kPending;
                s.pendingUpdates.push_back(c);
            }
        } else if (c->updateIndex_ >= 0 && static_cast<size_t>(c->updateIndex_) < s.updateList.size() &&
                   s.updateList[c->updateIndex_] == c) {
            if (c->offEpoch_ == s.flushEpoch) {
                --s.holes;  // switched off and on again before the flush: the entry is live again
                s.updateBits[c->updateIndex_] &= static_cast<uint8_t>(~kOff);
            } else {
                // Its entry is only waiting to be dropped: it joins at the end, as after a drop.
                s.updateList[c->updateIndex_] = nullptr;
                c->updateIndex_ = kPending;
                s.pendingUpdates.push_back(c);
            }
        }
        if (!c->started_ && !c->inStartQueue_) {
            c->inStartQueue_ = true;
            s.startQueue.push_back({c->SlotIndex(), c->GetInstanceID()});
        }
    }
    Guard("OnEnable", [&] { c->OnEnable(); });
}

void Engine::OnComponentDisabled(Component* c) {
    auto& s = S();
    c->enabledInWorld_ = false;
    if (c->updateIndex_ >= 0) {
        // Kept until the next flush; the passes skip it.
        if (static_cast<size_t>(c->updateIndex_) < s.updateList.size() &&
            s.updateList[c->updateIndex_] == c) {
            ++s.holes;
            s.updateBits[c->updateIndex_] |= kOff;
            c->offEpoch_ = s.flushEpoch;
        } else {
            c->updateIndex_ = -1;
        }
    } else {
        ForgetComponent(c);
    }
    Guard("OnDisable", [&] { c->OnDisable(); });
}

void Engine::ForgetComponent(Component* c) {
    auto& s = S();
    if (c->updateIndex_ >= 0) {
        if (static_cast<size_t>(c->updateIndex_) < s.updateList.size() &&
            s.updateList[c->updateIndex_] == c) {
            s.updateList[c->updateIndex_] = nullptr;
            if (c->enabledInWorld_) ++s.holes;  // a switched-off entry is counted already
        }
    } else if (c->updateIndex_ == kPending) {
        std::erase(s.pendingUpdates, c);
    }
    c->updateIndex_ = -1;
}

void Engine::OnNewLife(Object* obj, uint64_t oldId) {
    auto& s = S();
    const uint32_t slot = obj->SlotIndex();
    const uint64_t id = obj->GetInstanceID();
    auto follow = [&](Handle& h) {
        if (h.slot == slot && h.id == oldId) h.id = id;
    };
    for (auto& h : s.startQueue) follow(h);
    for (auto& h : s.destroyQueue) follow(h);
    for (auto& d : s.delayedDestroys) follow(d.obj);
    for (auto& e : s.invokes)
        if (e.comp.slot == slot && e.comp.id == oldId) e.done = true;
}

size_t Engine::UpdateListSize() {
    return S().updateList.size() - S().holes + S().pendingUpdates.size();
}

void Engine::QueueDestroy(Object* obj, float delay) {
    Handle h{obj->SlotIndex(), obj->GetInstanceID()};
    if (delay > 0)
        S().delayedDestroys.push_back({h, Time::timeAsDouble() + delay});
    else
        S().destroyQueue.push_back(h);
}

void Engine::DestroyNow(Object* obj) {
    if (!obj || obj->destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        const uint32_t slot = go->SlotIndex();
        const uint64_t id = go->GetInstanceID();
        std::vector<Ref<Component>> awoken;
        Impl::MarkDestroying(go, awoken);
        if (go->activeInHierarchy()) go->UpdateHierarchyActive(false);
        if (!Object::IsAlive(slot, id)) return;
        for (auto& r : awoken) {
            Component* c = r.Get();
            if (!c) continue;
            c->destroying_ = true;
            CancelInvokes(c, nullptr);
            Guard("OnDestroy", [&] { c->OnDestroy(); });
        }
        if (!Object::IsAlive(slot, id)) return;
        std::vector<std::unique_ptr<GameObject>>* owner = nullptr;
        if (go->parent())
            owner = &go->parent()->children_;
        else if (go->scene())
            owner = &go->scene()->roots_;
        if (owner) {
            auto it = std::find_if(owner->begin(), owner->end(), [&](auto& p) { return p.get() == go; });
            if (it != owner->end()) {
                std::unique_ptr<GameObject> dying = std::move(*it);
                owner->erase(it);
                dying.reset();
            }
        }
        return;
    }
    if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) return;
        GameObject* go = c->gameObject();
        const uint32_t slot = c->SlotIndex();
        const uint64_t id = c->GetInstanceID();
        if (c->enabledInWorld_) OnComponentDisabled(c);
        if (!Object::IsAlive(slot, id)) return;
        c->destroying_ = true;
        CancelInvokes(c, nullptr);
        if (c->awoken_) Guard("OnDestroy", [&] { c->OnDestroy(); });
        if (!Object::IsAlive(slot, id) || !go) return;
        // Routine frames may refer to the behaviour's members: free them while those still exist.
        if (c->IsBehaviour())
            if (auto* rc = static_cast<Behaviour*>(c)->routineContainer()) rc->StopAll();
        auto& comps = go->components_;
        auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
        if (it != comps.end()) {
            std::unique_ptr<Component> dying = std::move(*it);
            comps.erase(it);
            dying.reset();
        }
    }
}

void Engine::ScheduleInvoke(Component* c, std::string key, float delay, float repeat,
                            std::function<void()> fn) {
    S().invokes.push_back({{c->SlotIndex(), c->GetInstanceID()},
                           std::move(key),
                           Time::timeAsDouble() + std::max(0.f, delay),
                           repeat,
                           std::move(fn)});
}

void Engine::CancelInvokes(const Component* c, const std::string* key) {
    for (auto& e : S().invokes)
        if (e.comp.slot == c->SlotIndex() && e.comp.id == c->GetInstanceID() && (!key || e.key == *key))
            e.done = true;
}

bool Engine::HasInvokes(const Component* c, const std::string* key) {
    for (auto& e : S().invokes)
        if (!e.done && e.comp.slot == c->SlotIndex() && e.comp.id == c->GetInstanceID() &&
            (!key || e.key == *key))
            return true;
    return false;
}

void Engine::Quit() {
    auto& s = S();
    if (s.quitting) return;
    s.quitting = true;
    for (Scene* sc : SceneManager::LoadedScenes()) {
        std::vector<Ref<GameObject>> roots;
        for (auto& r : sc->roots()) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (GameObject* g = r.Get()) Impl::CallQuit(g);
    }
    for (size_t i = 0; i < s.quitHooks.size(); ++i) {
        auto hook = s.quitHooks[i];
        Guard("quit", hook);
    }
}

bool Engine::IsQuitting() {
    return S().quitting;
}

void Engine::ResetForTests() {
    auto& s = S();
    SceneManager::ResetForTests(false);
    s.updateList.clear();
    s.updateBits.clear();
    s.pendingUpdates.clear();
    s.holes = 0;
    s.quiet = 0;
    s.startQueue.clear();
    s.destroyQueue.clear();
    s.delayedDestroys.clear();
    s.invokes.clear();
    s.quitting = false;
    Time::Reset();
    for (size_t i = 0; i < s.resetHooks.size(); ++i) {
        auto hook = s.resetHooks[i];
        hook();
    }
}

}  // namespace engine
