// Immediate destroys, disables and hierarchy edits made from inside lifecycle callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/Headless.h"
#include "support/Recorder.h"

using engine::Behaviour;
using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::Ref;
using testsupport::AddRecorder;
using testsupport::CallLog;
using testsupport::Recorder;
using Lines = std::vector<std::string>;

namespace {

// Runs an action from the named callback.
class Hook : public Behaviour {
  public:
    std::function<void(Hook*)> awake, onDisable, update, onDestroy, quit;
    void Awake() override { Run(awake); }
    void OnDisable() override { Run(onDisable); }
    void Update() override { Run(update); }
    void OnDestroy() override { Run(onDestroy); }
    void OnApplicationQuit() override { Run(quit); }

  private:
    void Run(const std::function<void(Hook*)>& f) {
        if (f) f(this);
    }
};

// A Hook whose action is set before its Awake can run.
Hook* AddHook(GameObject* go, std::function<void(Hook*)> Hook::*slot, std::function<void(Hook*)> f) {
    bool was = go->activeSelf();
    go->SetActive(false);
    auto* h = go->AddComponent<Hook>();
    h->*slot = std::move(f);
    go->SetActive(was);
    return h;
}

}  // namespace

class Reentry : public testsupport::HeadlessTest {
  protected:
    CallLog calls;
};

TEST_F(Reentry, AComponentDestroyedInItsOwnCallbackDoesNotHideTheNextOne) {
    struct Case {
        const char* name;
        std::function<void(Hook*)> Hook::*slot;
        bool activate;  // the walk under test: activation or deactivation
    };
    const Case cases[] = {{"Awake", &Hook::awake, true}, {"OnDisable", &Hook::onDisable, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.Clear();
        auto* go = GameObject::Create("a");
        go->SetActive(false);
        AddHook(go, c.slot, [](Hook* h) { Object::DestroyImmediate(h); });
        AddRecorder(go, calls, "next");
        if (!c.activate) go->SetActive(true);
        calls.Clear();
        go->SetActive(c.activate);
        EXPECT_EQ(calls.lines,
                  c.activate ? (Lines{"next.Awake", "next.OnEnable"}) : (Lines{"next.OnDisable"}));
        EXPECT_EQ(go->GetComponent<Hook>(), nullptr);
        if (c.activate) {
            calls.Clear();
            Frames(1);
            EXPECT_EQ(calls.lines, (Lines{"next.Start", "next.Update", "next.LateUpdate"}));
        }
        Object::DestroyImmediate(go);
    }
}

TEST_F(Reentry, ABehaviourSwitchedOffAndOnDuringUpdateKeepsItsUpdate) {
    Recorder* later = nullptr;
    enum { Toggle, Reactivate, Off, Idle } mode = Toggle;
    AddHook(GameObject::Create("a"), &Hook::update, [&](Hook*) {
        if (mode == Toggle) {
            later->SetEnabled(false);
            later->SetEnabled(true);
        } else if (mode == Reactivate) {
            later->gameObject()->SetActive(false);
            later->gameObject()->SetActive(true);
        } else if (mode == Off) {
            later->SetEnabled(false);
            mode = Idle;
        }
    });
    later = AddRecorder(GameObject::Create("b"), calls, "b");
    Frames(1);  // both start
    later->updates = 0;
    Frames(3);
    EXPECT_EQ(later->updates, 3);
    mode = Reactivate;
    Frames(3);
    EXPECT_EQ(later->updates, 6);
    // Switched off for good during the pass: no Update from then on.
    mode = Off;
    Frames(2);
    EXPECT_EQ(later->updates, 6);
    later->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(later->updates, 7);
    EXPECT_EQ(engine::Engine::UpdateListSize(), 2u);
}

// A long update list, mostly of behaviours without an Update: the pass calls exactly the others, in
// order, and sees what an earlier call switches off, or off and on again, further down the list.
TEST_F(Reentry, APassOverAMostlyQuietListCallsEachUpdateInOrder) {
    struct Quiet : Behaviour {};
    Lines log;
    std::vector<Hook*> hooks(40, nullptr);  // by place in the list; none for a quiet one
    for (int i = 0; i < 40; ++i) {
        auto* go = GameObject::Create("o" + std::to_string(i));
        // Quiet runs of 2, 7, 16, 8 and 1 between the callers; two callers side by side.
        if (i == 0 || i == 3 || i == 11 || i == 12 || i == 29 || i == 38)
            hooks[i] = AddHook(go, &Hook::update, [&log, i](Hook*) { log.push_back(std::to_string(i)); });
        else
            go->AddComponent<Quiet>();
    }
    Frames(2);  // started, and the quiet ones known to have no Update
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (Lines{"0", "3", "11", "12", "29", "38"}));

    hooks[0]->update = [&](Hook*) {
        log.push_back("0");
        hooks[3]->SetEnabled(false);  // in the first's own eight
        hooks[29]->SetEnabled(false);
        hooks[12]->SetEnabled(false);
        hooks[12]->SetEnabled(true);
    };
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (Lines{"0", "11", "12", "38"}));
    hooks[0]->update = [&](Hook*) { log.push_back("0"); };
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (Lines{"0", "11", "12", "38"}));
    // The quiet ones have left the list; one switched off and on again, and a caller made after them,
    // leave the order as it was.
    EXPECT_EQ(engine::Engine::UpdateListSize(), 4u);
    GameObject* quiet = GameObject::Find("o5");
    ASSERT_NE(quiet, nullptr);
    quiet->SetActive(false);
    quiet->SetActive(true);
    EXPECT_EQ(engine::Engine::UpdateListSize(), 4u) << "a quiet one switched on again stays off the list";
    AddHook(GameObject::Create("late"), &Hook::update, [&log](Hook*) { log.push_back("late"); });
    hooks[3]->SetEnabled(true);
    Frames(1);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (Lines{"0", "11", "12", "38", "late", "3"}));  // switched on again: at the end
}

TEST_F(Reentry, OnDestroyRunsOnceWhenAChildDestroysASiblingAtOnce) {
    auto* parent = GameObject::Create("p");
    auto* first = GameObject::Create("first", parent->transform());
    auto* second = GameObject::Create("second", parent->transform());
    AddRecorder(first, calls, "first");
    AddRecorder(second, calls, "second");
    // The second child's OnDestroy runs after the first's, and destroys the first again.
    AddHook(second, &Hook::onDestroy, [first](Hook*) { Object::DestroyImmediate(first); });
    AddHook(first, &Hook::onDestroy, [second](Hook*) { Object::DestroyImmediate(second); });
    calls.Clear();
    Object::DestroyImmediate(parent);
    EXPECT_EQ(calls.lines,
              (Lines{"first.OnDisable", "second.OnDisable", "first.OnDestroy", "second.OnDestroy"}));
}

TEST_F(Reentry, ObjectsSpawnedDuringSceneTeardownGetTheirDestroySequence) {
    engine::SceneManager::Register("empty", [](engine::Scene&) {});
    auto* unit = GameObject::Create("unit");
    AddHook(unit, &Hook::onDestroy, [this](Hook*) {
        // An effect left where the unit died; it spawns a spark when it goes in turn.
        auto* fx = GameObject::Create("fx");
        AddHook(fx, &Hook::onDestroy,
                [this](Hook*) { AddRecorder(GameObject::Create("spark"), calls, "spark"); });
        AddRecorder(fx, calls, "fx");
    });
    engine::SceneManager::LoadScene("empty");
    Frames(1);
    EXPECT_EQ(calls.lines, (Lines{"fx.Awake", "fx.OnEnable", "fx.OnDisable", "spark.Awake", "spark.OnEnable",
                                  "fx.OnDestroy", "spark.OnDisable", "spark.OnDestroy"}));
    EXPECT_TRUE(engine::SceneManager::GetActiveScene().roots().empty());
}

TEST_F(Reentry, QuitHandlersMayChangeTheListsBeingWalked) {
    auto* root = GameObject::Create("root");
    auto* kid = GameObject::Create("kid", root->transform());
    AddRecorder(GameObject::Create("tail", kid->transform()), calls, "tail");
    // The first handler destroys its sibling component and the rest of the tree, and adds more.
    Hook* first = AddHook(root, &Hook::quit, [&](Hook* h) {
        Object::DestroyImmediate(h->GetComponent<Recorder>());
        Object::DestroyImmediate(kid);
        AddRecorder(GameObject::Create("late", root->transform()), calls, "late");
        h->gameObject()->AddComponent<Recorder>();
    });
    AddRecorder(root, calls, "sibling");
    ASSERT_NE(first, nullptr);
    calls.Clear();
    engine::Engine::Quit();
    // Removed ones are skipped; ones made during the walk are not part of it.
    EXPECT_EQ(calls.lines, (Lines{"sibling.OnDisable", "sibling.OnDestroy", "tail.OnDisable",
                                  "tail.OnDestroy", "late.Awake", "late.OnEnable"}));
}

TEST_F(Reentry, ANewLifeKeepsTheObjectsStartAndDestroyRequests) {
    auto* go = GameObject::Create("a");
    Recorder* r = AddRecorder(go, calls, "a");
    Ref<GameObject> old = go;
    Object::Destroy(go);
    Object::StartNewLife(go);
    Object::StartNewLife(r);
    EXPECT_FALSE(old);
    EXPECT_EQ(Ref<GameObject>(go).Get(), go);
    calls.Clear();
    Frames(1);
    // Start follows the new id, and so does the destroy requested before it.
    EXPECT_EQ(calls.lines, (Lines{"a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}
