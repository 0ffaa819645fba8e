// The routine driver: per-behaviour routine lists, nested routine stacks, step-6 and step-11 walks.
#include "engine/task/Routine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace detail {

// Runs coroutines on behalf of behaviours. StartCoroutine wraps the coroutine in a shared
// RoutineState, files it in the behaviour's RoutineList and resumes it at once through Step. When
// the routine suspends on a wait, Step queues the state with the scheduler, and the two frame
// hooks walk those queues and call Step again for waits that are due. List and queue share
// ownership, while a RoutineHandle only observes. Stopping destroys the frames at once unless the
// routine is executing, and a queue entry left behind is dropped by a later walk.
class RoutineList;

// One started routine: a stack of frames (the back one is the innermost nested routine).
struct RoutineState {
    std::vector<std::coroutine_handle<RoutinePromise>> stack;
    RoutineList* owner = nullptr;
    RoutineWait wait;  // what the innermost frame waits on
    int frame = 0;     // Time::frameCount() when the wait began
    // True only inside resume(). Destroying a coroutine that is executing is undefined behaviour,
    // so Stop then sets stopRequested and leaves the destruction to Step.
    bool running = false;
    bool stopRequested = false;
    bool finished = false;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { DestroyFrames(); }

    // Innermost first, so a parent's locals outlive its child's.
    void DestroyFrames() {
        // Set before any frame goes, because destructors of locals may call Stop on this routine,
        // which then returns early.
        finished = true;
        wait = {};
        while (!stack.empty()) {
            auto h = stack.back();
            stack.pop_back();
            h.destroy();
        }
    }
};

void Stop(const std::shared_ptr<RoutineState>& st);

// The container a behaviour holds: its live routines.
class RoutineList final : public RoutineContainer {
  public:
    ~RoutineList() override { StopAll(); }

    void StopAll() override {
        // Moved out first, since destroying frames runs destructors that may reach this list
        // again. Clearing each owner keeps Stop from calling back into Remove.
        auto items = std::move(items_);
        items_.clear();
        for (auto& st : items) {
            st->owner = nullptr;
            Stop(st);
        }
    }

    void Add(std::shared_ptr<RoutineState> st) {
        std::erase_if(items_, [](const auto& s) { return s->finished; });
        st->owner = this;
        items_.push_back(std::move(st));
    }

    void Remove(const RoutineState* st) {
        std::erase_if(items_, [&](const auto& s) { return s.get() == st; });
    }

  private:
    std::vector<std::shared_ptr<RoutineState>> items_;
};

namespace {

struct RoutineScheduler {
    std::vector<std::shared_ptr<RoutineState>> waits;     // step 6, in scheduling order
    std::vector<std::shared_ptr<RoutineState>> endWaits;  // step 11
};

void RunRoutineWaits();
void RunRoutineEndWaits();
void ResetRoutines();

// Never destroyed: behaviours held by statics may outlive it at exit.
RoutineScheduler& R() {
    // Created by the first wait, not the first start: a routine that ends without waiting never
    // gets here.
    static RoutineScheduler* r = [] {
        EnsureTaskScheduler();
        auto* s = new RoutineScheduler;
        Engine::AddStepHook(FrameStep::Routines, &RunRoutineWaits);
        Engine::AddStepHook(FrameStep::EndOfFrame, &RunRoutineEndWaits);
        Engine::AddResetHook(&ResetRoutines);
        return s;
    }();
    return *r;
}

void Leave(RoutineState& st) {
    // Remove may drop the list's reference and the next line still writes to the state, so callers
    // must hold their own shared_ptr.
    if (st.owner) st.owner->Remove(&st);
    st.owner = nullptr;
}

// Resumes the innermost frame and carries on through nested starts and ends until the routine
// waits, ends, fails or was stopped meanwhile. A loop, not recursion.
void Step(std::shared_ptr<RoutineState> st) {
    for (;;) {
        if (st->stack.empty()) return;
        auto h = st->stack.back();
        st->running = true;
        h.resume();
        st->running = false;
        // Tested before done(), so a routine stopped during its own run is discarded even if it
        // has just ended or thrown; such an error is not logged.
        if (st->stopRequested) {
            st->DestroyFrames();
            return;
        }
        auto& p = h.promise();
        if (h.done()) {
            // An error in a nested routine ends the whole stack; it is not rethrown into the
            // parent. The pointer is copied out because the promise dies with its frame.
            if (p.error) {
                std::exception_ptr e = p.error;
                Leave(*st);
                st->DestroyFrames();
                Engine::LogUnhandled(e);
                return;
            }
            st->stack.pop_back();
            h.destroy();
            if (st->stack.empty()) {
                st->finished = true;
                Leave(*st);
                return;
            }
            continue;  // the parent's co_yield of the child returns
        }
        RoutineWait w = std::move(p.wait);
        // Moving a coroutine_handle only copies it. Without this reset the promise's destructor
        // would destroy the child a second time.
        p.wait = {};
        switch (w.kind) {
            case RoutineWait::Kind::Child:
                st->stack.push_back(w.child);
                continue;
            case RoutineWait::Kind::None:
                w.kind = RoutineWait::Kind::NextFrame;
                break;
            default:
                break;
        }
        st->wait = std::move(w);
        st->frame = Time::frameCount();
        auto& r = R();
        (st->wait.kind == RoutineWait::Kind::EndOfFrame ? r.endWaits : r.waits).push_back(st);
        return;
    }
}

bool Due(RoutineState& st) {
    switch (st.wait.kind) {
        case RoutineWait::Kind::Scaled:
            // The small tolerance absorbs rounding: a clock at 0.3 meets a target of
            // 0.30000000000000004.
            return Time::timeAsDouble() + 1e-9 >= st.wait.target;
        case RoutineWait::Kind::Realtime:
            return Time::realtimeSinceStartupAsDouble() + 1e-9 >= st.wait.target;
        case RoutineWait::Kind::Poll:
            return !st.wait.poll || st.wait.poll();
        default:
            // Next-frame and end-of-frame waits have no condition of their own; the queue they sit
            // in and the frame test in Walk provide the delay.
            return true;
    }
}

void Walk(std::vector<std::shared_ptr<RoutineState>>& list, bool laterFrameOnly) {
    int frame = Time::frameCount();
    // The count is fixed up front, so entries appended by resumed routines wait for the next walk.
    // With n = 3, a routine that queues itself again lands at index 3 and is not visited.
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        // A copy, not a reference, because Step can append to this vector and reallocate it.
        std::shared_ptr<RoutineState> st = list[i];
        if (!st) continue;
        if (st->finished || st->stopRequested) {
            list[i] = nullptr;
            continue;
        }
        // A routine that yielded in frame 10 is skipped for the rest of frame 10 and resumes in
        // frame 11 at the earliest.
        if (laterFrameOnly && st->frame >= frame) continue;
        bool due = false;
        try {
            due = Due(*st);
        } catch (...) {
            list[i] = nullptr;
            Leave(*st);
            st->DestroyFrames();
            Engine::LogUnhandled(std::current_exception());
            continue;
        }
        if (!due) continue;
        // Slots are nulled rather than erased so that the indices hold during the walk; the final
        // erase keeps the scheduling order.
        list[i] = nullptr;
        Step(std::move(st));
    }
    std::erase(list, nullptr);
}

void RunRoutineWaits() {
    Walk(R().waits, true);
}
void RunRoutineEndWaits() {
    // No frame test here: a routine that asked for the end of the frame earlier in this frame
    // resumes in this same frame.
    Walk(R().endWaits, false);
}

void ResetRoutines() {
    auto& r = R();
    auto waits = std::move(r.waits);
    auto endWaits = std::move(r.endWaits);
    r.waits.clear();
    r.endWaits.clear();
    for (auto* list : {&waits, &endWaits})
        for (auto& st : *list) {
            Leave(*st);
            if (!st->running) st->DestroyFrames();
        }
}

}  // namespace

void Stop(const std::shared_ptr<RoutineState>& st) {
    if (st->finished) return;
    Leave(*st);
    if (st->running)
        st->stopRequested = true;  // destroyed once the running frame suspends
    else
        st->DestroyFrames();
}

// Due must read the same clocks as these two functions, from which yield_value computes its
// targets.
double RoutineClockScaled() {
    return Time::timeAsDouble();
}
double RoutineClockRealtime() {
    return Time::realtimeSinceStartupAsDouble();
}

struct RoutineAccess {
    // Empties the Routine, so its destructor leaves alone the frame that the stack now owns.
    static std::coroutine_handle<RoutinePromise> Release(Routine& r) { return std::exchange(r.h_, {}); }
};

}  // namespace detail

bool RoutineHandle::IsRunning() const {
    auto st = state.lock();
    return st && !st->finished && !st->stopRequested;
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!routine) return {};
    GameObject* go = gameObject();
    // On refusal the routine parameter still owns its frame and destroys it without having run it.
    if (!go || !go->activeInHierarchy() || destroying_) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (go ? go->name() : name()) + "' is inactive!");
        return {};
    }
    auto* list = static_cast<detail::RoutineList*>(routineContainer());
    if (!list) {
        auto made = std::make_unique<detail::RoutineList>();
        list = made.get();
        SetRoutineContainer(std::move(made));
    }
    auto st = std::make_shared<detail::RoutineState>();
    st->stack.push_back(detail::RoutineAccess::Release(routine));
    // Must precede Step, so that the first run can already be stopped through its owner and can
    // remove itself on ending.
    list->Add(st);
    RoutineHandle handle{st};
    detail::Step(std::move(st));
    return handle;
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    auto st = handle.state.lock();
    // Ignores handles of ended routines and those started by another behaviour.
    if (!st || !st->owner || st->owner != routineContainer()) return;
    detail::Stop(st);
}

void Behaviour::StopAllCoroutines() {
    if (auto* c = routineContainer()) c->StopAll();
}

}  // namespace engine
