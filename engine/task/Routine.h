// Component routines: coroutines a behaviour starts with StartCoroutine, resumed in step 6.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace engine {

class Behaviour;

// Routine yields (co_yield). Also: nullptr or NextFrame() for the next frame, WaitForEndOfFrame(),
// another Routine (runs nested at once; the parent resumes as soon as it ends) and a RoutineHandle
// (polled in step 6 until that routine has ended or was stopped). A Task is awaited with co_await
// (polled in step 6; its value or fault is the result).
struct WaitForSeconds {
    float seconds = 0;  // scaled time
};
struct WaitForSecondsRealtime {
    float seconds = 0;  // realtimeSinceStartup
};

namespace detail {

struct RoutinePromise;
struct RoutineState;
struct RoutineAccess;

}  // namespace detail

// The coroutine type of a routine. It does not run until started; an unstarted Routine destroys
// its frame with itself.
class Routine {
  public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(h_); }

  private:
    friend struct detail::RoutinePromise;
    friend struct detail::RoutineAccess;
    explicit Routine(std::coroutine_handle<detail::RoutinePromise> h) : h_(h) {}
    std::coroutine_handle<detail::RoutinePromise> h_;
};

// Names a started routine for StopCoroutine. Empty when the start was refused.
struct RoutineHandle {
    std::weak_ptr<detail::RoutineState> state;

    // Started and neither ended nor stopped.
    bool IsRunning() const;
    explicit operator bool() const { return !state.expired(); }
};

namespace detail {

// What a routine frame suspended on.
struct RoutineWait {
    enum class Kind { None, NextFrame, Scaled, Realtime, EndOfFrame, Child, Poll };
    Kind kind = Kind::None;
    double target = 0;
    std::function<bool()> poll;
    std::coroutine_handle<RoutinePromise> child;  // owned until the driver takes it
};

double RoutineClockScaled();
double RoutineClockRealtime();

// Awaits a task inside a routine: the routine resumes in step 6 of a frame where the task ended.
template <class T>
struct RoutineTaskAwaiter {
    TaskAwaiter<T> inner;
    RoutineWait* wait;

    bool await_ready() const noexcept { return inner.await_ready(); }
    void await_suspend(std::coroutine_handle<>) {
        wait->kind = RoutineWait::Kind::Poll;
        wait->poll = [f = inner.frame] { return f->state->Done(); };
    }
    T await_resume() { return inner.await_resume(); }
};

struct RoutinePromise {
    RoutinePromise() = default;
    RoutinePromise(const RoutinePromise&) = delete;
    ~RoutinePromise() {
        if (wait.child) wait.child.destroy();
    }

    Routine get_return_object() {
        return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) { return Next(); }
    std::suspend_always yield_value(const NextFrame&) { return Next(); }
    std::suspend_always yield_value(const WaitForEndOfFrame&) {
        wait.kind = RoutineWait::Kind::EndOfFrame;
        return {};
    }
    std::suspend_always yield_value(WaitForSeconds w) {
        wait.kind = RoutineWait::Kind::Scaled;
        wait.target = RoutineClockScaled() + (w.seconds > 0 ? w.seconds : 0.0);
        return {};
    }
    std::suspend_always yield_value(WaitForSecondsRealtime w) {
        wait.kind = RoutineWait::Kind::Realtime;
        wait.target = RoutineClockRealtime() + (w.seconds > 0 ? w.seconds : 0.0);
        return {};
    }
    std::suspend_always yield_value(Routine child);
    std::suspend_always yield_value(RoutineHandle other) {
        wait.kind = RoutineWait::Kind::Poll;
        wait.poll = [other] { return !other.IsRunning(); };
        return {};
    }

    template <class T>
    RoutineTaskAwaiter<T> await_transform(const Task<T>& t) {
        return {t.operator co_await(), &wait};
    }
    template <class T>
    RoutineTaskAwaiter<T> await_transform(Task<T>&& t) {
        return {std::move(t).operator co_await(), &wait};
    }

    RoutineWait wait;
    std::exception_ptr error;

  private:
    std::suspend_always Next() {
        wait.kind = RoutineWait::Kind::NextFrame;
        return {};
    }
};

inline std::suspend_always RoutinePromise::yield_value(Routine child) {
    if (!child.h_) return Next();
    wait.kind = RoutineWait::Kind::Child;
    wait.child = std::exchange(child.h_, {});
    return {};
}

}  // namespace detail

inline Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

inline Routine::~Routine() {
    if (h_) h_.destroy();
}

}  // namespace engine
