// Frame-loop waits for tasks (delays, next frame, predicates, end of frame) and task combinators.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {

// The clock a delay counts on.
enum class DelayKind {
    Scaled,    // Time::time: stops while the time scale is 0
    Unscaled,  // Time::unscaledTime
    Realtime,  // Time::realtimeSinceStartup
};

namespace detail {

enum class WaitKind { NextFrame, Clock, Until, EndOfFrame };
enum class WaitOutcome { Pending, Done, Canceled, Faulted };

// One pending wait of a task frame, walked by the scheduler in step 5 (or step 11).
struct WaitNode {
    WaitKind kind = WaitKind::NextFrame;
    DelayKind clock = DelayKind::Scaled;
    double target = 0;  // clock reading at which a Clock wait is due
    std::function<bool()> predicate;
    CancellationToken token;
    int frame = 0;  // Time::frameCount() when scheduled: due only in a later frame
    WakeUp wake;
    WaitOutcome outcome = WaitOutcome::Pending;
    std::exception_ptr error;
};

// Suspends until the node is due; throws OperationCanceledException when cancelled, or the
// predicate's exception.
struct WaitAwaiter {
    std::shared_ptr<WaitNode> node;

    bool await_ready();
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        node->wake = MakeWakeUp(h);
        Schedule(node);
    }
    void await_resume() const;

    static void Schedule(const std::shared_ptr<WaitNode>& node);
};

WaitAwaiter MakeWait(WaitKind kind, CancellationToken token);

// Registers the task hooks once (the routine module calls it first, so in step 11 task waits
// always run before routine waits).
void EnsureTaskScheduler();

// Resumes the awaiter when the first of the tasks ends; yields its index.
struct AnyAwaiter {
    struct Shared {
        size_t winner = static_cast<size_t>(-1);
        WakeUp wake;
    };
    explicit AnyAwaiter(std::vector<std::shared_ptr<TaskStateBase>> s) : states(std::move(s)) {}
    std::vector<std::shared_ptr<TaskStateBase>> states;
    size_t ready = static_cast<size_t>(-1);
    std::shared_ptr<Shared> shared;

    bool await_ready();
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Register(MakeWakeUp(h));
    }
    size_t await_resume() const { return shared ? shared->winner : ready; }
    void Register(WakeUp w);
};

template <class T>
std::vector<std::shared_ptr<TaskStateBase>> StatesOf(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<TaskStateBase>> out;
    out.reserve(tasks.size());
    for (auto& t : tasks) out.push_back(TaskAccess::State(t));
    return out;
}

}  // namespace detail

// Resumes in step 5 of the first frame whose clock has reached now + seconds; 0 (or less, or NaN)
// resumes in the next frame.
Task<void> Delay(double seconds, DelayKind kind = DelayKind::Scaled, CancellationToken token = {});
Task<void> Delay(double seconds, CancellationToken token);

// A timer for pacing that ignores the time scale and any pause flag: resumes on the main thread in
// step 5 once `milliseconds` of real time have elapsed (measured on realtimeSinceStartup, which is
// exact under the simulated clock).
Task<void> DelayWallClock(int64_t milliseconds, CancellationToken token = {});

// Tests `predicate` now, then once a frame in step 5 until it holds. Its exceptions reach the
// awaiter. An empty predicate fails the task with std::invalid_argument.
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

// co_await NextFrame(): resumes in step 5 of the next frame. Also a routine yield.
struct NextFrame {
    NextFrame() = default;
    explicit NextFrame(CancellationToken t) : token(std::move(t)) {}
    detail::WaitAwaiter operator co_await() const {
        return detail::MakeWait(detail::WaitKind::NextFrame, token);
    }
    CancellationToken token;
};

// co_await WaitForEndOfFrame(): resumes in step 11 of this frame (of the next one when awaited
// during step 11). Also a routine yield.
struct WaitForEndOfFrame {
    WaitForEndOfFrame() = default;
    explicit WaitForEndOfFrame(CancellationToken t) : token(std::move(t)) {}
    detail::WaitAwaiter operator co_await() const {
        return detail::MakeWait(detail::WaitKind::EndOfFrame, token);
    }
    CancellationToken token;
};

// Ends when every task has ended (an empty set at once); then rethrows the first fault in order.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    std::vector<T> out;
    out.reserve(tasks.size());
    for (auto& t : tasks) {
        try {
            T v = co_await t;
            out.push_back(std::move(v));
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return out;
}

// Ends when the first task ends, with its index (and value); rethrows that task's fault. The
// others keep running even when nobody holds them (their faults go unreported). An empty set fails
// with std::invalid_argument.
Task<size_t> WhenAny(std::vector<Task<void>> tasks);

template <class T>
Task<std::pair<size_t, T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task.");
    size_t i = co_await detail::AnyAwaiter{detail::StatesOf(tasks)};
    for (auto& t : tasks) detail::TaskAccess::KeepRunning(t, false);
    T v = tasks[i].Result();
    co_return std::pair<size_t, T>(i, std::move(v));
}

}  // namespace engine
