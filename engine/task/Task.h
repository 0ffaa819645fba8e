// Task<T>: an eager C++20 coroutine task, awaitable, queryable, and fire-and-forget with Forget().
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T = void>
class Task;

namespace detail {

// A frame that can be woken later. Its promise nulls `handle` when the frame is destroyed, so late
// wake-ups of a dead frame do nothing.
struct Resumable {
    std::coroutine_handle<> handle;
    uint32_t epoch = 0;  // advances at each resume: a wake-up for an earlier suspension is stale
};

// One wake-up of a frame for the suspension it was made in.
struct WakeUp {
    std::shared_ptr<Resumable> target;
    uint32_t epoch = 0;
    bool Alive() const { return target && target->handle && target->epoch == epoch; }
};

// Resumes `w`. While a frame resumed this way is running, further wake-ups are queued and run in
// order once it suspends: chains of completions run in one loop and never grow the stack.
void Wake(WakeUp w);

// Owner of a task frame; the forgotten-task registry keeps these alive until the frame ends.
struct FrameOwner {
    virtual ~FrameOwner() = default;
};
void KeepForgotten(std::shared_ptr<FrameOwner> owner);
void ReleaseForgotten(FrameOwner* owner);

// Base of this module's promises: wake-up bookkeeping and a running flag, kept by wrapping
// every co_await, so a frame is never destroyed while it runs.
struct PromiseBase {
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase() {
        if (resumable) resumable->handle = nullptr;
    }

    WakeUp Suspending(std::coroutine_handle<> h) {
        if (!resumable) resumable = std::make_shared<Resumable>();
        resumable->handle = h;
        return {resumable, resumable->epoch};
    }

    template <class A>
    auto await_transform(A&& a);

    std::shared_ptr<Resumable> resumable;
    bool running = true;  // eager: the body runs as soon as the task is created
};

template <class P>
WakeUp MakeWakeUp(std::coroutine_handle<P> h) {
    if constexpr (std::is_base_of_v<PromiseBase, P>) {
        return h.promise().Suspending(h);
    } else {
        auto r = std::make_shared<Resumable>();
        r->handle = h;
        return {r, 0};
    }
}

template <class A>
decltype(auto) GetAwaiter(A&& a) {
    if constexpr (requires { static_cast<A&&>(a).operator co_await(); })
        return static_cast<A&&>(a).operator co_await();
    else
        return static_cast<A&&>(a);
}

// Forwards to the real awaiter and keeps the promise's running flag. Nothing touches the promise
// after a suspension that may already have resumed or destroyed the frame.
template <class Aw>
struct TrackedAwaiter {
    Aw inner;
    PromiseBase* promise;

    bool await_ready() { return inner.await_ready(); }
    template <class P>
    auto await_suspend(std::coroutine_handle<P> h) {
        promise->running = false;
        using R = decltype(inner.await_suspend(h));
        if constexpr (std::is_same_v<R, bool>) {
            PromiseBase* p = promise;
            bool suspended = inner.await_suspend(h);
            if (!suspended) p->running = true;
            return suspended;
        } else {
            return inner.await_suspend(h);
        }
    }
    decltype(auto) await_resume() {
        promise->running = true;
        return inner.await_resume();
    }
};

template <class A>
auto PromiseBase::await_transform(A&& a) {
    using Aw = decltype(GetAwaiter(std::forward<A>(a)));
    // An lvalue awaiter is used in place; a temporary moves into the wrapper (it lives in the frame).
    using Stored = std::conditional_t<std::is_lvalue_reference_v<Aw>, Aw, std::remove_cvref_t<Aw>>;
    return TrackedAwaiter<Stored>{GetAwaiter(std::forward<A>(a)), this};
}

struct TaskStateBase {
    enum class Status : uint8_t { Running, Succeeded, Faulted };
    Status status = Status::Running;
    std::exception_ptr error;
    // Called once, when the task ends; each only queues a wake-up.
    std::vector<std::function<void()>> continuations;
    FrameOwner* forgotten = nullptr;  // set while the registry keeps the frame
    bool logFault = false;            // Forget() was called: a fault is logged as unhandled
    bool frameGone = false;           // the frame is destroyed as soon as the task ends

    bool Done() const { return status != Status::Running; }
};

// Runs the continuations; a forgotten task logs its fault and leaves the registry.
void FinishTask(std::shared_ptr<TaskStateBase> state);

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct TaskPromise;

struct TaskFinalAwaiter {
    bool await_ready() noexcept { return false; }
    // The result lives in the shared state, so the frame goes at once: its locals and parameters
    // (other tasks' handles) are released now, and long chains never free each other recursively.
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        std::shared_ptr<TaskStateBase> state = h.promise().state;
        state->frameGone = true;
        h.destroy();
        FinishTask(std::move(state));
    }
    void await_resume() noexcept {}
};

// Frame ownership shared by every Task handle; the last one destroys a suspended frame. Dropped
// while the frame runs (its own code released it), the task carries on as a forgotten one.
template <class T>
struct TaskFrame final : FrameOwner {
    TaskFrame(std::coroutine_handle<TaskPromise<T>> handle, std::shared_ptr<TaskState<T>> s)
        : h(handle), state(std::move(s)) {}
    TaskFrame(const TaskFrame&) = delete;
    TaskFrame& operator=(const TaskFrame&) = delete;
    ~TaskFrame() override {
        if (!h || state->frameGone) return;
        if (h.promise().running) {
            auto adopted = std::make_shared<TaskFrame<T>>(h, state);
            state->forgotten = adopted.get();
            state->logFault = true;
            KeepForgotten(std::move(adopted));
            return;
        }
        h.destroy();
    }

    std::coroutine_handle<TaskPromise<T>> h;
    std::shared_ptr<TaskState<T>> state;
};

template <class T>
struct TaskPromiseCommon : PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    TaskFinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept {
        state->error = std::current_exception();
        state->status = TaskStateBase::Status::Faulted;
    }
};

template <class T>
struct TaskPromise : TaskPromiseCommon<T> {
    void return_value(T v) {
        this->state->value.emplace(std::move(v));
        this->state->status = TaskStateBase::Status::Succeeded;
    }
};
template <>
struct TaskPromise<void> : TaskPromiseCommon<void> {
    void return_void() { state->status = TaskStateBase::Status::Succeeded; }
};

// Awaits one task. Finished: continues at once. Faults are rethrown into the awaiter. The value is
// moved out when this awaiter holds the only handle, else copied.
template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskFrame<T>> frame;

    bool await_ready() const noexcept { return !frame || frame->state->Done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        frame->state->continuations.push_back([w = MakeWakeUp(h)] { Wake(w); });
    }
    T await_resume() {
        if (!frame) {
            if constexpr (std::is_void_v<T>)
                return;
            else
                throw std::logic_error("Awaited an empty task.");
        }
        auto& s = *frame->state;
        if (s.status == TaskStateBase::Status::Faulted) std::rethrow_exception(s.error);
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) {
                if (frame.use_count() > 1) return *s.value;
            }
            return std::move(*s.value);
        }
    }
};

struct TaskAccess;

}  // namespace detail

// An eager coroutine task: it starts when called and runs synchronously to its first suspension.
// Handles are shared: a task can be awaited and also queried from elsewhere. When the last handle
// of a suspended task goes, its frame is destroyed (locals destructed) and it never resumes.
// A default-constructed Task is empty: complete, and awaiting an empty Task<T> throws.
template <class T>
class [[nodiscard]] Task {
  public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;

    // Ended, successfully or with a fault.
    bool IsCompleted() const { return !frame_ || frame_->state->Done(); }
    bool IsFaulted() const {
        return frame_ && frame_->state->status == detail::TaskStateBase::Status::Faulted;
    }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }
    // The fault, or null.
    std::exception_ptr Exception() const { return frame_ ? frame_->state->error : nullptr; }

    // The value of a finished task; rethrows its fault; std::logic_error while it runs.
    decltype(auto) Result() const {
        if (!frame_) {
            if constexpr (std::is_void_v<T>)
                return;
            else
                throw std::logic_error("Empty task has no result.");
        }
        auto& s = *frame_->state;
        if (!s.Done()) throw std::logic_error("The task has not completed.");
        if (s.status == detail::TaskStateBase::Status::Faulted) std::rethrow_exception(s.error);
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*s.value);
    }

    // Lets the task run with nobody awaiting it; this handle becomes empty. A fault is logged as
    // unhandled (at once when the task already failed); nothing else is told.
    void Forget();

    detail::TaskAwaiter<T> operator co_await() const& noexcept { return {frame_}; }
    detail::TaskAwaiter<T> operator co_await() && noexcept { return {std::move(frame_)}; }

  private:
    friend struct detail::TaskPromiseCommon<T>;
    friend struct detail::TaskAccess;
    explicit Task(std::shared_ptr<detail::TaskFrame<T>> f) : frame_(std::move(f)) {}
    std::shared_ptr<detail::TaskFrame<T>> frame_;
};

namespace detail {

void LogForgottenFault(const std::exception_ptr& e);

struct TaskAccess {
    template <class T>
    static std::shared_ptr<TaskStateBase> State(const Task<T>& t) {
        return t.frame_ ? std::shared_ptr<TaskStateBase>(t.frame_->state) : nullptr;
    }
    // Keeps a running task alive until it ends even when every handle goes; `logFault` as Forget.
    template <class T>
    static void KeepRunning(const Task<T>& t, bool logFault) {
        if (!t.frame_) return;
        auto& s = *t.frame_->state;
        if (logFault) s.logFault = true;
        if (s.Done() || s.forgotten) return;
        s.forgotten = t.frame_.get();
        KeepForgotten(t.frame_);
    }
};

template <class T>
Task<T> TaskPromiseCommon<T>::get_return_object() {
    auto h = std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this));
    return Task<T>(std::make_shared<TaskFrame<T>>(h, state));
}

}  // namespace detail

template <class T>
void Task<T>::Forget() {
    Task<T> t = std::move(*this);
    frame_.reset();
    if (!t.frame_) return;
    auto& s = *t.frame_->state;
    if (s.Done()) {
        if (s.status == detail::TaskStateBase::Status::Faulted) detail::LogForgottenFault(s.error);
        return;
    }
    detail::TaskAccess::KeepRunning(t, true);
}

}  // namespace engine
