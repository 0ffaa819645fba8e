// The frame driver: runs one frame in the order of engine.md and owns the lifecycle lists.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// Points of the frame where engine modules plug in (see engine.md, "The frame").
enum class FrameStep {
    Input,       // 1
    Physics,     // 2, after each round of FixedUpdate
    Tasks,       // 5
    Routines,    // 6, after timed calls
    Tweens,      // 7
    Render,      // 10
    EndOfFrame,  // 11, before a requested scene load
};

class Engine {
public:
    // One frame: clocks, input, fixed steps, Start, Update, tasks, timed calls and routines,
    // tweens, LateUpdate, destroys, render, end of frame and scene load.
    static void RunFrame();

    // Hooks run in registration order. Modules register once, when first used.
    static void AddStepHook(FrameStep step, std::function<void()> hook);
    // Run by ResetForTests so modules can drop their state.
    static void AddResetHook(std::function<void()> hook);

    // OnApplicationQuit on every live behaviour, then the quit hooks (e.g. save flush).
    static void Quit();
    static bool IsQuitting();
    static void AddQuitHook(std::function<void()> hook);
    // Runs when an object is about to become inactive in the hierarchy, before any OnDisable under it,
    // while everything on it is still enabled (physics reports trigger exits here).
    static void AddDeactivateHook(std::function<void(GameObject*)> hook);
    static void NotifyDeactivating(GameObject* go);

    // Tests: frees every object at once without callbacks, clears every queue and clock.
    static void ResetForTests();

    // Calls `fn`, logging an exception instead of letting it pass.
    template <class F>
    static void Guard(const char* /*what*/, F&& fn) {
        try {
            std::forward<F>(fn)();
        } catch (...) {
            LogUnhandled(std::current_exception());
        }
    }
    static void LogUnhandled(const std::exception_ptr& e);

    // Internal: lifecycle bookkeeping called by GameObject and Component.
    static void OnComponentEnabled(Component* c);
    static void OnComponentDisabled(Component* c);
    static void QueueDestroy(Object* obj, float delay);
    static void DestroyNow(Object* obj);
    static void ScheduleInvoke(Component* c, std::string key, float delay, float repeat, std::function<void()> fn);
    static void CancelInvokes(const Component* c, const std::string* key);
    static bool HasInvokes(const Component* c, const std::string* key);
    static void ForgetComponent(Component* c);
    // `obj` now carries a new id: its start and destroy requests follow it, old timed calls end.
    static void OnNewLife(Object* obj, uint64_t oldId);
    static size_t UpdateListSize();

private:
    struct Impl;
};

}  // namespace engine
