// Tasks on the simulated clock: eager start, frame costs of waits, order, cancellation, Forget, combinators.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/task/Waits.h"
#include "support/Headless.h"

using namespace engine;

namespace {

class TaskTest : public testsupport::HeadlessTest {};

// Sets its flag when destroyed: shows a frame's locals were destructed.
struct Sentinel {
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

// Never suspends, so the returned task is already complete when the call returns.
Task<int> Seven() {
    co_return 7;
}

// The unreachable co_return makes this a coroutine. The exception is therefore kept in the task
// and rethrown to whoever reads or awaits it, instead of leaving the call.
Task<void> Throws() {
    throw std::runtime_error("boom");
    co_return;
}

// Wraps the awaitable in a Task<void>, the type the wait tables and helpers below take.
Task<void> NextFrameTask() {
    co_await NextFrame();
}

// One suspension per frame asked for, so the value is ready in the frame with that number, counted
// from the call.
Task<int> AfterFrames(int frames, int v) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return v;
}

// Awaits `wait` and records the frame it resumed in (-1 while pending, -2 when it threw).
Task<void> RecordFrame(Task<void> wait, int& frame) {
    // The wait was taken by value, so this coroutine keeps the task alive while it is suspended.
    // Only cancellation is turned into a number; another exception passes on and faults the
    // returned task.
    try {
        co_await wait;
        frame = Time::frameCount();
    } catch (const OperationCanceledException&) {
        frame = -2;
    }
}

TEST_F(TaskTest, FinishedTaskContinuesInTheSameFrame) {
    auto done = Seven();
    ASSERT_TRUE(done.IsCompletedSuccessfully());
    int got = 0;
    // Takes a copy of the handle, so the test and the coroutine share one finished task and both
    // can read its result: 7 + 7 = 14, with no frame run.
    auto outer = [](Task<int> earlier, int& out) -> Task<void> {
        int a = co_await Seven();
        int b = co_await earlier;  // finished before, still shared with the test
        out = a + b;
    }(done, got);
    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_EQ(got, 14);
    EXPECT_EQ(done.Result(), 7);
    EXPECT_EQ(Time::frameCount(), 0);
}

TEST_F(TaskTest, WaitsResumeInTheExpectedFrame) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        // A function rather than a ready task, because the wait must be created after the reset in
        // the loop below; tasks start at once.
        std::function<Task<void>()> wait;
        int frame;  // frames are 1/60 s; the first RunFrame is frame 1
    };
    // A delay of zero, a negative one and NaN all still cost one frame. 0.11 s is 6.6 frames and
    // so is due in the seventh. DelayWallClock counts milliseconds, so 100 is the same 0.1 s as
    // the rows above it.
    std::vector<Case> cases = {
        {"Delay(0)", [] { return Delay(0); }, 1},
        {"Delay(-1)", [] { return Delay(-1); }, 1},
        {"Delay(NaN)", [nan] { return Delay(nan); }, 1},
        {"NextFrame", [] { return NextFrameTask(); }, 1},
        // 6 frames of 1/60 s make 0.1 s: due in frame 6, not 7.
        {"Delay(0.1)", [] { return Delay(0.1); }, 6},
        {"Delay(0.1, Unscaled)", [] { return Delay(0.1, DelayKind::Unscaled); }, 6},
        {"Delay(0.1, Realtime)", [] { return Delay(0.1, DelayKind::Realtime); }, 6},
        {"Delay(0.11)", [] { return Delay(0.11); }, 7},
        {"DelayWallClock(100)", [] { return DelayWallClock(100); }, 6},
        {"WaitUntil(frame 3)", [] { return WaitUntil([] { return Time::frameCount() >= 3; }); }, 3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the frame count back to 0, so the table can name absolute frames.
        Engine::ResetForTests();
        int frame = -1;
        // The handle must stay in scope while the frames run, since dropping it would destroy the
        // wait.
        auto t = RecordFrame(c.wait(), frame);
        Frames(10);
        EXPECT_EQ(frame, c.frame);
    }
}

TEST_F(TaskTest, UnscaledAndRealtimeDelaysIgnoreTimeScaleZero) {
    Time::SetTimeScale(0);
    int scaled = -1, unscaled = -1, realtime = -1, wall = -1;
    auto a = RecordFrame(Delay(0.1), scaled);
    auto b = RecordFrame(Delay(0.1, DelayKind::Unscaled), unscaled);
    auto c = RecordFrame(Delay(0.1, DelayKind::Realtime), realtime);
    auto d = RecordFrame(DelayWallClock(100), wall);
    Frames(30);
    EXPECT_EQ(scaled, -1);
    EXPECT_EQ(unscaled, 6);
    EXPECT_EQ(realtime, 6);
    EXPECT_EQ(wall, 6);
    // Thirty frames at scale 0 added nothing to the scaled delay, so it still needs its full six:
    // 30 + 6 = 36.
    Time::SetTimeScale(1);
    Frames(6);
    EXPECT_EQ(scaled, 36);
}

TEST_F(TaskTest, DueWaitsResumeInSchedulingOrderAndNeverTwiceInOnePass) {
    std::vector<std::string> log;
    // Has no captures, so it can be called several times; each coroutine holds its own name and
    // wait as parameters.
    auto waiter = [](std::string name, Task<void> wait, std::vector<std::string>& out) -> Task<void> {
        co_await wait;
        out.push_back(name + "@" + std::to_string(Time::frameCount()));
    };
    auto a = waiter("a", Delay(0), log);
    auto b = waiter("b", NextFrameTask(), log);
    auto c = waiter("c", Delay(0, DelayKind::Realtime), log);
    // Re-schedules itself from inside step 5: each wait lands in a later frame.
    auto loop = [](std::vector<std::string>& out) -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            out.push_back("loop@" + std::to_string(Time::frameCount()));
            co_await Delay(0);
            out.push_back("delay@" + std::to_string(Time::frameCount()));
        }
    }(log);
    Frames(6);
    // Frame 1 resumes a, b, c and loop in the order they were scheduled, although their waits are
    // of different kinds. The loop then needs one frame for each of its two waits, so three rounds
    // take exactly the six frames run.
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1", "c@1", "loop@1", "delay@2", "loop@3", "delay@4",
                                             "loop@5", "delay@6"}));
    EXPECT_TRUE(loop.IsCompleted());
}

TEST_F(TaskTest, EndOfFrameWaitsResumeInStepElevenAndRescheduleToTheNextFrame) {
    std::vector<int> frames;
    auto t = [](std::vector<int>& out) -> Task<void> {
        co_await WaitForEndOfFrame();
        out.push_back(Time::frameCount());
        co_await WaitForEndOfFrame();  // awaited during step 11: the next frame's step 11
        out.push_back(Time::frameCount());
    }(frames);
    // Both waits together need two frames; the second one isn't served in the pass that resumed
    // the first.
    Frames(3);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

TEST_F(TaskTest, ExceptionsPropagateToTheAwaiterAndTasksCanBeQueried) {
    auto failed = Throws();
    EXPECT_TRUE(failed.IsCompleted());
    EXPECT_TRUE(failed.IsFaulted());
    // Result rethrows the stored exception. Asking a pending task for its result also throws, as
    // shown below, rather than waiting for it.
    EXPECT_THROW(failed.Result(), std::runtime_error);

    auto pending = AfterFrames(1, 5);
    EXPECT_FALSE(pending.IsCompleted());
    EXPECT_THROW(pending.Result(), std::logic_error);

    std::string caught;
    int value = 0;
    // Awaits one task that finishes later and one that has already failed. Catching the second
    // inside the coroutine lets the outer task end successfully.
    auto outer = [](Task<int> p, int& v, std::string& c) -> Task<void> {
        v = co_await p;
        try {
            co_await Throws();
        } catch (const std::runtime_error& e) {
            c = e.what();
        }
    }(pending, value, caught);
    Frames(1);
    EXPECT_TRUE(outer.IsCompletedSuccessfully());
    EXPECT_EQ(value, 5);
    EXPECT_EQ(pending.Result(), 5);  // awaited by one, still queryable by another handle
    EXPECT_EQ(caught, "boom");
}

// A suspended task lives only as long as its handles. The outer frame holds the inner task, so
// dropping the outer one at the end of the block destroys both, and their locals with them.
TEST_F(TaskTest, DroppingASuspendedTaskDestroysItsFrameAndItsChildren) {
    bool outerGone = false, innerGone = false;
    int resumed = 0;
    struct Chain {
        static Task<void> Inner(bool& gone, int& resumed) {
            Sentinel s{&gone};
            co_await Delay(0);
            ++resumed;
        }
        static Task<void> Outer(bool& gone, bool& innerGone, int& resumed) {
            Sentinel s{&gone};
            co_await Inner(innerGone, resumed);
            ++resumed;
        }
    };
    {
        auto outer = Chain::Outer(outerGone, innerGone, resumed);
        EXPECT_FALSE(outerGone);
    }
    EXPECT_TRUE(outerGone);
    EXPECT_TRUE(innerGone);
    // The inner Delay(0) would have been due in the first of these frames. A count of 0 shows that
    // its entry no longer resumes a destroyed coroutine.
    Frames(3);
    EXPECT_EQ(resumed, 0);
}

TEST_F(TaskTest, CancellationIsSeenAtTheNextResumption) {
    struct Case {
        const char* name;
        std::function<Task<void>(CancellationToken)> wait;
    };
    // No wait may end by itself within the three frames of the test. The delays are 10 s long, the
    // predicate stays false, and the two waits that last a single frame are repeated in endless
    // loops that pass the token each time.
    std::vector<Case> cases = {
        {"Delay", [](CancellationToken t) { return Delay(10, t); }},
        {"DelayUnscaled", [](CancellationToken t) { return Delay(10, DelayKind::Unscaled, t); }},
        {"DelayWallClock", [](CancellationToken t) { return DelayWallClock(10000, t); }},
        {"WaitUntil", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
        {"WaitForEndOfFrame",
         [](CancellationToken t) -> Task<void> {
             for (;;) co_await WaitForEndOfFrame(t);
         }},
        {"NextFrame",
         [](CancellationToken t) -> Task<void> {
             for (;;) co_await NextFrame(t);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        CancellationTokenSource cts;
        std::string what;
        int frame = 0;
        // Catches the cancellation and so ends successfully itself; the message and the frame are
        // handed out through the references.
        auto t = [](Task<void> wait, std::string& w, int& f) -> Task<void> {
            try {
                co_await wait;
            } catch (const OperationCanceledException& e) {
                w = e.what();
                f = Time::frameCount();
            }
        }(c.wait(cts.Token()), what, frame);
        Frames(2);
        EXPECT_FALSE(t.IsCompleted());
        cts.Cancel();
        EXPECT_FALSE(t.IsCompleted());  // never at once
        Frames(1);
        EXPECT_TRUE(t.IsCompletedSuccessfully());
        EXPECT_EQ(what, "The operation was canceled.");
        // Two frames ran before Cancel, so the next resumption is in frame 3, far ahead of the
        // time the delays were due.
        EXPECT_EQ(frame, 3);
    }
}

TEST_F(TaskTest, AlreadyCancelledTokenEndsTheWaitAtOnce) {
    CancellationTokenSource cts;
    cts.Cancel();
    // Cancelled before the wait began, so no frame is needed, unlike a cancel during a wait. The
    // exception is stored in the returned task and appears when the result is read.
    auto t = Delay(1, cts.Token());
    ASSERT_TRUE(t.IsFaulted());
    EXPECT_THROW(t.Result(), OperationCanceledException);
    // A cancelled wait that nobody awaits surfaces through the awaiter only.
    auto unaffected = Delay(0, CancellationToken::None());
    Frames(1);
    EXPECT_TRUE(unaffected.IsCompletedSuccessfully());
}

TEST_F(TaskTest, ForgetLogsAnUnhandledExceptionAndTheFrameGoesOn) {
    int ticks = 0;
    // No handle is kept here. Without Forget the task would be destroyed at the end of the
    // statement, while still waiting.
    []() -> Task<void> {
        co_await Delay(0);
        throw std::runtime_error("forgotten failure");
    }()
                .Forget();
    [](int& n) -> Task<void> {
        for (;;) {
            co_await NextFrame();
            ++n;
        }
    }(ticks)
                      .Forget();
    Throws().Forget();  // already failed: logged at once
    EXPECT_TRUE(Logged(LogLevel::Exception, "boom"));
    EXPECT_FALSE(Logged(LogLevel::Exception, "forgotten failure"));
    Frames(3);
    EXPECT_TRUE(Logged(LogLevel::Exception, "forgotten failure"));
    // One entry for each failed task: "boom" from the call above, before any frame, and the other
    // from the first frame.
    EXPECT_EQ(CountLogged(LogLevel::Exception), 2);
    // The counting task was resumed in all three frames, including the one in which the other task
    // failed.
    EXPECT_EQ(ticks, 3);
}

// Nobody holds these tasks, so the frames themselves show who frees them: one is destroyed when it
// finishes, the other stays alive until the engine is reset.
TEST_F(TaskTest, ForgottenTasksEndOnTheirOwnAndResetDestroysPendingOnes) {
    bool finishedGone = false, pendingGone = false;
    [](bool& gone) -> Task<void> {
        Sentinel s{&gone};
        co_await Delay(0);
    }(finishedGone)
                          .Forget();
    [](bool& gone) -> Task<void> {
        Sentinel s{&gone};
        co_await WaitUntil([] { return false; });
    }(pendingGone)
                          .Forget();
    Frames(1);
    EXPECT_TRUE(finishedGone);
    EXPECT_FALSE(pendingGone);
    Engine::ResetForTests();
    EXPECT_TRUE(pendingGone);
}

TEST_F(TaskTest, WaitUntilTestsOnceAFrameAndPassesItsExceptionOn) {
    int calls = 0;
    auto counted = WaitUntil([&] { return ++calls == 4; });
    EXPECT_EQ(calls, 1);  // tested at once
    Frames(5);
    // The first test happens in the call and one more in each of frames 1 to 3, where the fourth
    // returns true. The two remaining frames don't test again.
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(counted.IsCompletedSuccessfully());

    EXPECT_TRUE(WaitUntil([] { return true; }).IsCompleted());
    EXPECT_THROW(WaitUntil(nullptr).Result(), std::invalid_argument);

    // Frames have already run in this test, so the predicate counts from the frame it was made in.
    // It returns false at first and throws two frames later, and the exception ends up in the
    // task.
    auto throwing = WaitUntil([start = Time::frameCount()] {
        if (Time::frameCount() == start + 2) throw std::runtime_error("predicate");
        return false;
    });
    Frames(2);
    EXPECT_THROW(throwing.Result(), std::runtime_error);
}

TEST_F(TaskTest, WhenAllEndsWhenEveryTaskEndedAndRethrowsTheFirstFault) {
    // With nothing to wait for, WhenAll is complete at once. WhenAny has no winner to name in that
    // case and throws instead, as the next test shows.
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
    auto emptyValues = WhenAll(std::vector<Task<int>>{});
    ASSERT_TRUE(emptyValues.IsCompleted());
    EXPECT_TRUE(emptyValues.Result().empty());

    // The tasks end in frames 3 and 1 and at once, yet the values come back in the order of the
    // input: 1, 2, 7. Completion follows the slowest one.
    auto values = WhenAll(std::vector<Task<int>>{AfterFrames(3, 1), AfterFrames(1, 2), Seven()});
    Frames(2);
    EXPECT_FALSE(values.IsCompleted());
    Frames(1);
    ASSERT_TRUE(values.IsCompletedSuccessfully());
    EXPECT_EQ(values.Result(), (std::vector<int>{1, 2, 7}));

    // 0.05 s is three frames. The other task has failed before WhenAll is even called, but its
    // exception is held back until this one has ended.
    auto slow = Delay(0.05);
    auto failing = WhenAll(std::vector<Task<void>>{slow, Throws()});
    EXPECT_FALSE(failing.IsCompleted());  // waits for the slow one before failing
    Frames(3);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(TaskTest, WhenAnyEndsWithTheFirstAndLeavesTheOthersRunning) {
    auto slow = Delay(1);
    auto fast = Delay(0.05);
    auto any = WhenAny(std::vector<Task<void>>{slow, fast});
    Frames(2);
    EXPECT_FALSE(any.IsCompleted());
    Frames(1);
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    // The result is the position in the input, not the task: fast was second, so 1.
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_FALSE(slow.IsCompleted());

    // Two of the tasks are already finished; the one with the lower index wins. With values the
    // result is a pair of index and value.
    auto ready = WhenAny(std::vector<Task<int>>{AfterFrames(1, 1), Seven(), Seven()});
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_EQ(ready.Result(), (std::pair<size_t, int>(1, 7)));

    // The first task to end decides the outcome even when it ended with an exception, which is
    // then passed on without waiting for the 1 s delay.
    EXPECT_THROW(WhenAny(std::vector<Task<void>>{Delay(1), Throws()}).Result(), std::runtime_error);
    EXPECT_THROW(WhenAny(std::vector<Task<void>>{}).Result(), std::invalid_argument);
}

// Many awaits that finish at once, and a long chain of suspended tasks woken by one wait: neither
// may grow the stack per link (debug builds have no tail calls to rely on).
TEST_F(TaskTest, DeepChainsDoNotOverflowTheStack) {
    constexpr int kDepth = 100000;
    long sum = 0;
    auto flat = [](long& total) -> Task<void> {
        // Waits first, so that the 100000 awaits run inside a frame, all within the one
        // resumption.
        co_await NextFrame();
        for (int i = 0; i < kDepth; ++i) {
            int v = co_await Seven();
            total += v;
        }
    }(sum);

    auto root = AfterFrames(1, 1);
    std::vector<Task<int>> chain;
    chain.reserve(kDepth);
    // Each link awaits the one before it, so the whole chain hangs on root. When root ends in
    // frame 1, the links must finish one after another within that same frame.
    Task<int> prev = root;
    for (int i = 0; i < kDepth; ++i) {
        prev = [](Task<int> p) -> Task<int> {
            int v = co_await p;
            co_return v + 1;
        }(prev);
        chain.push_back(prev);
    }
    Frames(1);
    EXPECT_TRUE(flat.IsCompleted());
    EXPECT_EQ(sum, 7L * kDepth);
    ASSERT_TRUE(prev.IsCompletedSuccessfully());
    // Root gives 1 and each link adds 1, so a link that was skipped or resumed twice would change
    // the total.
    EXPECT_EQ(prev.Result(), kDepth + 1);
}

}  // namespace
