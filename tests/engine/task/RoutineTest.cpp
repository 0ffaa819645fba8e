// Component routines: yields and their frames, frame order, nesting, lifetime with the object, stop, faults.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/task/Routine.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Records its callbacks when a log is set and stays silent otherwise. A test that points log at a
// local vector must run no more frames once that vector is gone.
class Host : public Behaviour {
  public:
    std::vector<std::string>* log = nullptr;
    void Update() override {
        if (log) log->push_back("Update");
    }
    void LateUpdate() override {
        if (log) log->push_back("LateUpdate");
    }
};

// Shows when a coroutine's frame is destroyed, since its locals go with it. Build it in place, as
// the routines below do: the destructor of a copy would set the flag too.
struct Sentinel {
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

using Log = std::vector<std::string>;

// Has no end of its own, so its frame goes away only when something stops it or its owner dies.
// The run up to the first yield isn't counted, so resumes equals the number of frames it was
// resumed in.
Routine Forever(bool& gone, int& resumes) {
    Sentinel s{&gone};
    for (;;) {
        co_yield nullptr;
        ++resumes;
    }
}

// Logs name0 during the start and one more entry per frame: with 2 steps, c0 at once, then c1 and
// c2. The name is taken by value because the coroutine outlives the call that made it; the log is
// a reference and must outlive the routine.
Routine Steps(Log& log, std::string name, int steps) {
    log.push_back(name + "0");
    for (int i = 1; i <= steps; ++i) {
        co_yield nullptr;
        log.push_back(name + std::to_string(i));
    }
}

// Yielding a Routine runs it as a child, and the line after the yield waits for its end.
Routine Parent(Log& log) {
    log.push_back("p-start");
    co_yield Steps(log, "c", 2);
    log.push_back("p-end@" + std::to_string(Time::frameCount()));
}

Routine ThrowsAfterAFrame(bool& gone) {
    Sentinel s{&gone};
    co_yield nullptr;
    throw std::runtime_error("routine failed");
}

// With a flag in parent and child, a test can tell that the failure destroyed both frames. The
// continued flag would turn true if the parent were resumed as though the child had ended
// normally.
Routine ParentOfThrowing(bool& parentGone, bool& childGone, bool& continued) {
    Sentinel s{&parentGone};
    co_yield ThrowsAfterAFrame(childGone);
    continued = true;
}

// Suspends once per frame asked for, so AfterFrames(3, v) ends in the third frame, while 0 would
// finish without suspending.
Task<int> AfterFrames(int frames, int v) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return v;
}

class RoutineTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        go = GameObject::Create("host");
        host = go->AddComponent<Host>();
    }
    // Routines whose locals refer to the test body's variables must end before it returns.
    void EndRoutines() { Object::DestroyImmediate(go); }
    GameObject* go = nullptr;
    Host* host = nullptr;
};

TEST_F(RoutineTest, YieldsResumeInTheExpectedFrame) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas can't capture. The frame variable comes in as a
        // parameter, which the coroutine keeps for itself; captures would belong to the lambda
        // object instead.
        Routine (*make)(int& frame);
        int frame;  // started before frame 1; frames are 1/60 s
    };
    std::vector<Case> cases = {
        {"nullptr",
         [](int& f) -> Routine {
             co_yield nullptr;
             f = Time::frameCount();
         },
         1},
        {"NextFrame",
         [](int& f) -> Routine {
             co_yield NextFrame();
             f = Time::frameCount();
         },
         1},
        {"WaitForEndOfFrame",
         [](int& f) -> Routine {
             co_yield WaitForEndOfFrame();
             f = Time::frameCount();
         },
         1},
        // 6 × 1/60 s = 0.1 s: due in frame 6.
        {"WaitForSeconds(0.1)",
         [](int& f) -> Routine {
             co_yield WaitForSeconds{0.1f};
             f = Time::frameCount();
         },
         6},
        {"WaitForSeconds(0)",
         [](int& f) -> Routine {
             co_yield WaitForSeconds{0};
             f = Time::frameCount();
         },
         1},
        {"WaitForSecondsRealtime(0.1)",
         [](int& f) -> Routine {
             co_yield WaitForSecondsRealtime{0.1f};
             f = Time::frameCount();
         },
         6},
        {"task", [](int& f) -> Routine { f = co_await AfterFrames(3, 0) + Time::frameCount(); }, 3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        int frame = -1;
        auto h = host->StartCoroutine(c.make(frame));
        EXPECT_TRUE(h.IsRunning());
        // Longer than the longest wait in the table, which is 6 frames, so each routine has ended
        // by the checks below.
        Frames(10);
        // The frame count runs on from case to case, so the expected frame is moved to where this
        // case began. In the third case the count goes from 20 to 30, and a wait of 1 frame must
        // have resumed in 1 + 30 - 10 = 21.
        EXPECT_EQ(frame, c.frame + Time::frameCount() - 10);
        EXPECT_FALSE(h.IsRunning());
    }
}

TEST_F(RoutineTest, RealtimeWaitsIgnoreTimeScaleZero) {
    Time::SetTimeScale(0);
    int scaled = -1, realtime = -1;
    host->StartCoroutine([](int& f) -> Routine {
        co_yield WaitForSeconds{0.1f};
        f = Time::frameCount();
    }(scaled));
    host->StartCoroutine([](int& f) -> Routine {
        co_yield WaitForSecondsRealtime{0.1f};
        f = Time::frameCount();
    }(realtime));
    Frames(20);
    // With time scale 0 the scaled clock stands still, so this wait is still pending after 20
    // frames. The realtime one took 0.1 s × 60 = 6 frames.
    EXPECT_EQ(scaled, -1);
    EXPECT_EQ(realtime, 6);
}

TEST_F(RoutineTest, RoutinesRunAfterTasksAndBeforeLateUpdate) {
    Frames(1);  // Start has run
    Log log;
    host->log = &log;
    // The handle is kept in a variable because dropping the last handle of a suspended task
    // destroys it before it can log.
    auto task = [](Log& l) -> Task<void> {
        co_await NextFrame();
        l.push_back("task");
        co_await WaitForEndOfFrame();
        l.push_back("task-end");
    }(log);
    host->StartCoroutine([](Log& l) -> Routine {
        co_yield nullptr;
        l.push_back("routine");
        co_yield WaitForEndOfFrame();
        l.push_back("routine-end");
    }(log));
    Frames(1);
    // Tasks come before routines in both places where they meet: in the frame pass between Update
    // and LateUpdate, and again at the end of the frame.
    EXPECT_EQ(log, (Log{"Update", "task", "routine", "LateUpdate", "task-end", "routine-end"}));
}

TEST_F(RoutineTest, StartRunsToTheFirstYieldAndNestedRoutinesResumeTheirParent) {
    Log log;
    auto h = host->StartCoroutine(Parent(log));
    // StartCoroutine went through the parent into the child and came back at the child's first
    // yield, before any frame ran.
    EXPECT_EQ(log, (Log{"p-start", "c0"}));
    Frames(2);
    // "c2" and "p-end" belong to the same frame: the end of a child resumes its parent at once, at
    // no extra cost.
    EXPECT_EQ(log, (Log{"p-start", "c0", "c1", "c2", "p-end@2"}));
    EXPECT_FALSE(h.IsRunning());
}

// Ends the owner in five ways, directly or through its parent. What is deferred by Destroy gets
// one frame to take effect; the other ways must have destroyed the routine's frame by the time the
// call returns.
TEST_F(RoutineTest, RoutinesDieWithTheirObject) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, Host*)> end;
        int frames;  // frames until the end takes effect
    };
    std::vector<Case> cases = {
        {"deactivate", [](GameObject* g, Host*) { g->SetActive(false); }, 0},
        {"deactivate parent",
         [](GameObject* g, Host*) { g->transform()->parent()->gameObject()->SetActive(false); }, 0},
        {"Destroy object", [](GameObject* g, Host*) { Object::Destroy(g); }, 1},
        {"DestroyImmediate behaviour", [](GameObject*, Host* h) { Object::DestroyImmediate(h); }, 0},
        {"Destroy behaviour", [](GameObject*, Host* h) { Object::Destroy(h); }, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* parent = GameObject::Create("parent");
        auto* child = GameObject::Create("child", parent->transform());
        auto* h = child->AddComponent<Host>();
        bool gone = false;
        int resumes = 0;
        h->StartCoroutine(Forever(gone, resumes));
        Frames(1);
        // Proves the routine was really running, so that the later checks don't pass on one that
        // never started.
        EXPECT_EQ(resumes, 1);
        c.end(child, h);
        Frames(c.frames);
        EXPECT_TRUE(gone);
        // Taken after the end took effect rather than assumed to be 1, because with a deferred
        // Destroy the routine may be resumed once more in that last frame.
        int after = resumes;
        Frames(2);
        EXPECT_EQ(resumes, after);
        Object::DestroyImmediate(parent);
    }
}

// Disabling differs from deactivating the object: the routine is still resumed in each of the
// three frames. As it is still alive at the end, it must be ended before the locals it refers to
// go away.
TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutinesRunning) {
    bool gone = false;
    int resumes = 0;
    host->StartCoroutine(Forever(gone, resumes));
    host->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(resumes, 3);
    EXPECT_FALSE(gone);
    EndRoutines();
}

TEST_F(RoutineTest, StopCoroutineStopsOneAndStopAllStopsTheRest) {
    bool goneA = false, goneB = false, goneOther = false;
    int a = 0, b = 0, o = 0;
    auto ha = host->StartCoroutine(Forever(goneA, a));
    auto hb = host->StartCoroutine(Forever(goneB, b));
    // A second behaviour on the same object, which shows that routines belong to the behaviour
    // that started them, not to the object.
    auto* other = go->AddComponent<Host>();
    auto ho = other->StartCoroutine(Forever(goneOther, o));
    host->StopCoroutine(ho);  // not this behaviour's: ignored
    host->StopCoroutine(ha);
    // True straight after the call: stopping destroys the frame at once instead of waiting for the
    // next step.
    EXPECT_TRUE(goneA);
    EXPECT_FALSE(ha.IsRunning());
    host->StopCoroutine(ha);  // twice is harmless
    Frames(2);
    // Stopped before its first resumption, so it never got past its first yield, while the second
    // routine was resumed in both frames.
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    host->StopAllCoroutines();
    EXPECT_TRUE(goneB);
    Frames(1);
    EXPECT_EQ(b, 2);
    // Two frames before StopAllCoroutines and one after it: the other behaviour's routine wasn't
    // touched.
    EXPECT_EQ(o, 3);
    EXPECT_TRUE(ho.IsRunning());
    EndRoutines();
}

// A running coroutine can't be destroyed under its own feet, so a stop from inside takes effect
// when it next suspends. The case with DestroyImmediate even removes the behaviour that owns it
// while its code goes on.
TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextYield) {
    struct Case {
        const char* name;
        void (*stop)(Host*);
    };
    std::vector<Case> cases = {
        {"StopAllCoroutines", [](Host* h) { h->StopAllCoroutines(); }},
        {"SetActive(false)", [](Host* h) { h->gameObject()->SetActive(false); }},
        {"DestroyImmediate object", [](Host* h) { Object::DestroyImmediate(h->gameObject()); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* g = GameObject::Create("self");
        auto* h = g->AddComponent<Host>();
        Ref<GameObject> ref(g);
        bool gone = false, ranOn = false, resumedAgain = false;
        // Everything the routine needs is passed in as a parameter. After the stop call it must
        // not use self again, since one of the cases has destroyed it.
        h->StartCoroutine(
            [](Host* self, void (*stop)(Host*), bool& gone, bool& ranOn, bool& again) -> Routine {
                Sentinel s{&gone};
                co_yield nullptr;
                stop(self);
                ranOn = !gone;  // the frame lives until it suspends
                co_yield nullptr;
                again = true;
            }(h, c.stop, gone, ranOn, resumedAgain));
        // The stop happens in frame 1. The other two frames would reveal a routine that was still
        // scheduled and came back after its second yield.
        Frames(3);
        EXPECT_TRUE(ranOn);
        EXPECT_TRUE(gone);
        EXPECT_FALSE(resumedAgain);
        // Already false in the DestroyImmediate case, so the object isn't destroyed twice.
        if (ref) Object::DestroyImmediate(ref.Get());
    }
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEndsWithItsParents) {
    bool parentGone = false, childGone = false, continued = false;
    int resumes = 0;
    bool foreverGone = false;
    auto h = host->StartCoroutine(ParentOfThrowing(parentGone, childGone, continued));
    host->StartCoroutine(Forever(foreverGone, resumes));
    Frames(1);
    EXPECT_TRUE(Logged(LogLevel::Exception, "routine failed"));
    EXPECT_TRUE(parentGone);
    EXPECT_TRUE(childGone);
    EXPECT_FALSE(continued);
    EXPECT_FALSE(h.IsRunning());
    Frames(2);
    // One resumption in the frame of the failure and two after it.
    EXPECT_EQ(resumes, 3);  // the frame and the other routine go on
    // Ends the endless routine, which writes to locals of this test.
    host->StopAllCoroutines();

    host->StartCoroutine([]() -> Routine {
        co_await AfterFrames(1, 0);
        // The co_return after the throw can't be reached, but without it the lambda would be no
        // coroutine and the exception would leave the call itself. Here it goes into the task and
        // from there, through co_await, into the routine.
        co_await []() -> Task<void> {
            throw std::runtime_error("awaited task failed");
            co_return;
        }();
    }());
    Frames(1);
    EXPECT_TRUE(Logged(LogLevel::Exception, "awaited task failed"));
}

TEST_F(RoutineTest, AYieldedHandleWaitsForThatRoutine) {
    Log log;
    // The worker belongs to another behaviour, so waiting on a handle is shown to work across
    // owners. It logs w3 and ends in frame 3.
    auto* other = go->AddComponent<Host>();
    auto worker = other->StartCoroutine(Steps(log, "w", 3));
    host->StartCoroutine([](RoutineHandle w, Log& l) -> Routine {
        co_yield w;
        l.push_back("waited@" + std::to_string(Time::frameCount()));
    }(worker, log));
    Frames(5);
    // Polled in step 6, where the waiter's entry comes before the worker's re-scheduled one: it sees
    // the end in the next frame. (A yielded Routine resumes its parent at once.)
    EXPECT_EQ(log, (Log{"w0", "w1", "w2", "w3", "waited@4"}));
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    go->SetActive(false);
    bool gone = false;
    int resumes = 0;
    auto h = host->StartCoroutine(Forever(gone, resumes));
    // The refusal gives back an empty handle that can still be asked for its state. Activating the
    // object afterwards doesn't make up for the missed start: resumes stays 0.
    EXPECT_FALSE(h);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(
        Logged(LogLevel::Error, "Coroutine couldn't be started because the game object 'host' is inactive!"));
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(resumes, 0);
}

}  // namespace
