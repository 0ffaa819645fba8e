// Lifecycle order, activation, deferred destroy and exception isolation.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/Headless.h"
#include "support/Recorder.h"

using engine::GameObject;
using engine::Object;
using engine::Ref;
using testsupport::AddRecorder;
using testsupport::CallLog;
using testsupport::Recorder;
using Lines = std::vector<std::string>;

// Checks when lifecycle callbacks run by comparing the exact lines that recorders write into the
// fixture's call log. Tests build objects, change their state and step frames by hand; clearing
// the log in between keeps setup callbacks out of the comparison. Spawner and Thrower act from
// inside an update pass, to show that the pass copes with new objects and with exceptions. The
// order of creation matters where several objects share one pass.
class Lifecycle : public testsupport::HeadlessTest {
protected:
    CallLog calls;
};

TEST_F(Lifecycle, ActiveObjectAwakesAtOnceAndStartsInTheNextFrame) {
    auto* go = GameObject::Create("a");
    AddRecorder(go, calls, "a");
    EXPECT_EQ(calls.lines, (Lines{"a.Awake", "a.OnEnable"}));
    calls.Clear();
    Frames(2);
    EXPECT_EQ(calls.lines, (Lines{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, CreationOnInactiveObjectWaitsForFirstActivation) {
    auto* go = GameObject::Create("a");
    // Switched off first so that log and id are set before Awake can run; on an active object
    // AddComponent would wake the recorder before either had a value.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->log = &calls;
    r->id = "a";
    Frames(1);
    EXPECT_TRUE(calls.lines.empty());
    go->SetActive(true);
    EXPECT_EQ(calls.lines, (Lines{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, ParentDeactivationDisablesChildrenOnlyOnRealChange) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    auto* r = AddRecorder(child, calls, "c");
    calls.Clear();
    parent->SetActive(false);
    // activeInHierarchy depends on the ancestors too, while activeSelf is the object's own flag
    // and survives the parent's switch unchanged.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    child->SetActive(false);  // no change in the hierarchy: no callback
    child->SetActive(true);
    r->SetEnabled(false);  // object inactive: no callback
    r->SetEnabled(true);
    EXPECT_EQ(calls.lines, (Lines{"c.OnDisable"}));
    calls.Clear();
    parent->SetActive(true);
    parent->SetActive(true);
    EXPECT_EQ(calls.lines, (Lines{"c.OnEnable"}));
    calls.Clear();
    r->SetEnabled(false);
    r->SetEnabled(false);
    EXPECT_EQ(calls.lines, (Lines{"c.OnDisable"}));
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButDoesNotEnableOrStart) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->log = &calls;
    r->id = "a";
    r->SetEnabled(false);
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(calls.lines, (Lines{"a.Awake"}));
    calls.Clear();
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(calls.lines, (Lines{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAfterLateUpdate) {
    auto* go = GameObject::Create("a");
    auto* r = AddRecorder(go, calls, "a");
    Ref<Recorder> ref = r;
    Ref<GameObject> goRef = go;
    Frames(1);
    calls.Clear();
    Object::Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame's end
    Frames(1);
    EXPECT_EQ(calls.lines, (Lines{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().roots().size(), 0u);
}

TEST_F(Lifecycle, DestroyedBeforeAwakeGetsNoOnDestroy) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->log = &calls;
    r->id = "a";
    // The object was never activated, so its recorder never had an Awake, and OnDestroy comes only
    // to behaviours that had one.
    Object::DestroyImmediate(go);
    EXPECT_TRUE(calls.lines.empty());
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    auto* go = GameObject::Create("a");
    auto* r = AddRecorder(go, calls, "a");
    auto* keep = AddRecorder(go, calls, "b");
    Object::Destroy(r);
    Frames(1);
    // Both components have the same type, so getting the second one back shows that the first has
    // really left the object.
    EXPECT_EQ(go->GetComponent<Recorder>(), keep);
    EXPECT_EQ(calls.lines.back(), "a.OnDestroy");
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(Lifecycle, DelayedDestroyCountsScaledTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.5f);
    // A frame advances 1/60 s, so 29 frames fall just short of the delay and the 30th reaches it.
    // Reaching the delay is enough: the object goes in that same frame.
    Frames(29);  // 0.483 s
    EXPECT_TRUE(ref);
    Frames(1);  // 0.5 s
    EXPECT_FALSE(ref);
}

// Creates a recorder on a new object during its own Update.
class Spawner : public engine::Behaviour {
public:
    CallLog* log = nullptr;
    bool spawned = false;
    void Update() override {
        // Without this guard the second frame would spawn another child, and its Awake and
        // OnEnable would appear among the lines expected of the first.
        if (spawned) return;
        spawned = true;
        auto* go = GameObject::Create("child");
        AddRecorder(go, *log, "child");
    }
};

TEST_F(Lifecycle, ObjectsCreatedDuringAPassJoinTheNextPass) {
    auto* go = GameObject::Create("s");
    auto* s = go->AddComponent<Spawner>();
    s->log = &calls;
    Frames(1);
    // Not started yet, so no LateUpdate in the frame of its creation.
    EXPECT_EQ(calls.lines, (Lines{"child.Awake", "child.OnEnable"}));
    calls.Clear();
    Frames(1);
    EXPECT_EQ(calls.lines, (Lines{"child.Start", "child.Update", "child.LateUpdate"}));
}

class Thrower : public engine::Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("t")->AddComponent<Thrower>();
    // Made after the thrower, so its Update comes later in the same pass. If the exception ended
    // the pass, the count would stay at 0 instead of reaching 2.
    auto* r = AddRecorder(GameObject::Create("a"), calls, "a");
    Frames(2);
    EXPECT_EQ(r->updates, 2);
    EXPECT_TRUE(Logged(engine::LogLevel::Exception, "boom"));
}

TEST_F(Lifecycle, QuitReachesEveryLiveBehaviourOnce) {
    AddRecorder(GameObject::Create("a"), calls, "a");
    auto* kept = GameObject::Create("k");
    AddRecorder(kept, calls, "k");
    // Moves this object out of reach of scene loads; the quit walk must still find it there, after
    // the objects of the active scene.
    Object::DontDestroyOnLoad(kept);
    calls.Clear();
    engine::Engine::Quit();
    // The second call must add no lines, since quitting has already been announced.
    engine::Engine::Quit();
    EXPECT_EQ(calls.lines, (Lines{"a.OnApplicationQuit", "k.OnApplicationQuit"}));
    EXPECT_TRUE(engine::Engine::IsQuitting());
}
