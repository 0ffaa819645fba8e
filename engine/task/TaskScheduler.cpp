// The task scheduler: the resume loop, step-5 and step-11 wait lists, forgotten tasks, combinators.
#include <cmath>
#include <deque>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"

namespace engine {
namespace detail {
namespace {

// Suspended task frames are parked here and resumed at fixed points of the frame. A wait puts a
// node in one of two lists; the step hooks walk the lists, settle the nodes that are due and pass
// their wake-ups to Wake, which resumes frames one at a time from a single queue. All of it shares
// the state behind S(), whose first use also installs the hooks. When a task ends, FinishTask runs
// its continuations, which may queue further wake-ups, and then lets go of a forgotten frame kept
// alive in the map.
struct SchedulerState {
    std::vector<std::shared_ptr<WaitNode>> frameWaits;  // step 5, in scheduling order
    std::vector<std::shared_ptr<WaitNode>> endWaits;    // step 11
    std::deque<WakeUp> ready;
    bool draining = false;
    std::unordered_map<FrameOwner*, std::shared_ptr<FrameOwner>> forgotten;
};

void RunFrameWaits();
void RunEndWaits();
void ResetScheduler();

// Never destroyed: frames may still be held by statics at exit.
SchedulerState& S() {
    // The hooks are added inside the static's initialiser, so they are registered exactly once, on
    // the first call from anywhere.
    static SchedulerState* s = [] {
        auto* st = new SchedulerState;
        Engine::AddStepHook(FrameStep::Tasks, &RunFrameWaits);
        Engine::AddStepHook(FrameStep::EndOfFrame, &RunEndWaits);
        Engine::AddResetHook(&ResetScheduler);
        return st;
    }();
    return *s;
}

double ClockNow(DelayKind k) {
    switch (k) {
        case DelayKind::Unscaled:
            return Time::unscaledTimeAsDouble();
        case DelayKind::Realtime:
            return Time::realtimeSinceStartupAsDouble();
        case DelayKind::Scaled:
            break;
    }
    return Time::timeAsDouble();
}

// Marks the node ended (or not yet due); predicate exceptions end it too.
bool Settle(WaitNode& n) {
    // Cancellation is tested before the due time, so a wait that is both cancelled and due ends as
    // Canceled.
    if (n.token.IsCancellationRequested()) {
        n.outcome = WaitOutcome::Canceled;
        return true;
    }
    switch (n.kind) {
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame:
            break;
        case WaitKind::Clock:
            // The tolerance absorbs rounding in a clock built from small steps: 0.1 added ten
            // times gives 0.9999999999999999, which still meets a target of 1.0.
            if (ClockNow(n.clock) + 1e-9 < n.target) return false;
            break;
        case WaitKind::Until:
            try {
                if (!n.predicate()) return false;
            } catch (...) {
                n.error = std::current_exception();
                n.outcome = WaitOutcome::Faulted;
                return true;
            }
            break;
    }
    n.outcome = WaitOutcome::Done;
    return true;
}

// Walks the entries present when the walk starts; entries added meanwhile wait for a later walk.
void Walk(std::vector<std::shared_ptr<WaitNode>>& list, bool laterFrameOnly) {
    int frame = Time::frameCount();
    size_t n = list.size();
    // The second bound ends the walk if a resumed frame shrinks the list, as ResetScheduler does
    // by emptying it.
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        // A copy, not a reference: a resumed frame may add a wait and reallocate the vector.
        std::shared_ptr<WaitNode> node = list[i];
        if (!node) continue;
        // A dead waiter is dropped before Settle, so its predicate is not called again.
        if (!node->wake.Alive()) {
            list[i] = nullptr;
            continue;
        }
        // A wait scheduled in frame 10 is skipped by a walk in frame 10 and can end from frame 11
        // on.
        if (laterFrameOnly && node->frame >= frame) continue;
        if (!Settle(*node)) continue;
        // The slot is emptied before Wake, because Wake may run frames that change the list and
        // leave index i out of range.
        list[i] = nullptr;
        Wake(node->wake);
    }
    // Removal waits until the end so that indices stay stable during the walk; the remaining nodes
    // keep their scheduling order.
    std::erase(list, nullptr);
}

void RunFrameWaits() {
    Walk(S().frameWaits, true);
}
void RunEndWaits() {
    // Waits made earlier in the same frame may end here, hence no later-frame test.
    Walk(S().endWaits, false);
}

void ResetScheduler() {
    auto& s = S();
    s.ready.clear();
    // The nodes move into locals, so they are destroyed only on return, after the member lists and
    // the forgotten map have been emptied.
    auto frameWaits = std::move(s.frameWaits);
    auto endWaits = std::move(s.endWaits);
    s.frameWaits.clear();
    s.endWaits.clear();
    // Destroying a frame may release others (or, rarely, adopt one): repeat until empty.
    while (!s.forgotten.empty()) {
        auto dropped = std::move(s.forgotten);
        s.forgotten.clear();
        dropped.clear();
    }
}

// Takes the awaiter by value so the coroutine frame holds the node for as long as it waits.
Task<void> RunWait(WaitAwaiter w) {
    co_await w;
}

}  // namespace

void EnsureTaskScheduler() {
    S();
}

void Wake(WakeUp w) {
    auto& s = S();
    s.ready.push_back(std::move(w));
    // A call made from inside a resumed frame only queues its wake-up; the outer loop runs it
    // later. Resumes therefore do not nest, and long chains of tasks do not deepen the stack.
    if (s.draining) return;
    s.draining = true;
    while (!s.ready.empty()) {
        WakeUp next = std::move(s.ready.front());
        s.ready.pop_front();
        if (!next.Alive()) continue;
        // The epoch moves on before the frame runs, so a wake-up made by its next co_await is
        // created after the change.
        ++next.target->epoch;
        next.target->handle.resume();
    }
    s.draining = false;
}

void KeepForgotten(std::shared_ptr<FrameOwner> owner) {
    // The key is read first, since the pointer is null once it has been moved.
    FrameOwner* key = owner.get();
    S().forgotten[key] = std::move(owner);
}

void ReleaseForgotten(FrameOwner* owner) {
    auto& f = S().forgotten;
    auto it = f.find(owner);
    if (it == f.end()) return;
    // Keeps the owner alive past the erase, so the frame is destroyed only after the map is
    // consistent again; its destructor may release other entries.
    std::shared_ptr<FrameOwner> dying = std::move(it->second);
    f.erase(it);
}

void LogForgottenFault(const std::exception_ptr& e) {
    Engine::LogUnhandled(e);
}

void FinishTask(std::shared_ptr<TaskStateBase> state) {
    // Moved out first, so a continuation that touches the state's list does not disturb this loop.
    auto continuations = std::move(state->continuations);
    state->continuations.clear();
    for (auto& c : continuations) c();
    if (state->logFault && state->status == TaskStateBase::Status::Faulted) LogForgottenFault(state->error);
    // The pointer is cleared before the release, which may destroy the frame. The by-value state
    // keeps this object alive meanwhile.
    if (FrameOwner* f = state->forgotten) {
        state->forgotten = nullptr;
        ReleaseForgotten(f);
    }
}

bool WaitAwaiter::await_ready() {
    auto& n = *node;
    if (n.token.IsCancellationRequested()) {
        n.outcome = WaitOutcome::Canceled;
        return true;
    }
    // A predicate that already holds continues without suspending. Clock and frame waits suspend
    // even for a zero delay.
    if (n.kind == WaitKind::Until) return Settle(n);
    return false;
}

void WaitAwaiter::await_resume() const {
    switch (node->outcome) {
        case WaitOutcome::Canceled:
            throw OperationCanceledException();
        case WaitOutcome::Faulted:
            std::rethrow_exception(node->error);
        default:
            break;
    }
}

void WaitAwaiter::Schedule(const std::shared_ptr<WaitNode>& node) {
    auto& s = S();
    node->frame = Time::frameCount();
    (node->kind == WaitKind::EndOfFrame ? s.endWaits : s.frameWaits).push_back(node);
}

WaitAwaiter MakeWait(WaitKind kind, CancellationToken token) {
    auto n = std::make_shared<WaitNode>();
    n->kind = kind;
    n->token = std::move(token);
    return {std::move(n)};
}

// Picks the lowest index among tasks that have already ended: if 1 and 3 are done, the answer is
// 1. A missing state counts as ended, so Register only sees real ones.
bool AnyAwaiter::await_ready() {
    for (size_t i = 0; i < states.size(); ++i)
        if (!states[i] || states[i]->Done()) {
            ready = i;
            return true;
        }
    return false;
}

void AnyAwaiter::Register(WakeUp w) {
    // Each continuation shares ownership of this block, because slower tasks may end after the
    // awaiter is gone. The first to run records its index and wakes the frame; the rest see a
    // winner and return.
    shared = std::make_shared<Shared>();
    shared->wake = std::move(w);
    for (size_t i = 0; i < states.size(); ++i)
        states[i]->continuations.push_back([sh = shared, i] {
            if (sh->winner != static_cast<size_t>(-1)) return;
            sh->winner = i;
            Wake(sh->wake);
        });
}

}  // namespace detail

// Not a coroutine itself, so the target is fixed at the call: Delay(2) at clock 10 is due at 12.
Task<void> Delay(double seconds, DelayKind kind, CancellationToken token) {
    auto w = detail::MakeWait(detail::WaitKind::Clock, std::move(token));
    w.node->clock = kind;
    // NaN and negative delays count as zero; infinite ones never end (unless cancelled).
    w.node->target = detail::ClockNow(kind) + (seconds > 0 ? seconds : 0.0);
    return detail::RunWait(std::move(w));
}

Task<void> Delay(double seconds, CancellationToken token) {
    return Delay(seconds, DelayKind::Scaled, std::move(token));
}

Task<void> DelayWallClock(int64_t milliseconds, CancellationToken token) {
    return Delay(static_cast<double>(milliseconds) / 1000.0, DelayKind::Realtime, std::move(token));
}

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) throw std::invalid_argument("WaitUntil needs a predicate.");
    auto w = detail::MakeWait(detail::WaitKind::Until, std::move(token));
    w.node->predicate = std::move(predicate);
    co_await w;
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            // The loop goes on after a fault so the remaining tasks are awaited too. List order
            // decides, not time: if task 2 fails before task 1, the fault of task 1 is rethrown.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

Task<size_t> WhenAny(std::vector<Task<void>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task.");
    size_t i = co_await detail::AnyAwaiter{detail::StatesOf(tasks)};
    // Must come before Result, which may throw and end this frame, destroying the task handles.
    for (auto& t : tasks) detail::TaskAccess::KeepRunning(t, false);
    tasks[i].Result();
    co_return i;
}

}  // namespace engine
