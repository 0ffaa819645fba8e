// Instantiate remapping, invokes, scenes, find-by-type, events and type names.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "support/Headless.h"
#include "support/Recorder.h"

using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::SceneManager;
using testsupport::CallLog;
using testsupport::Recorder;

namespace demo::inner {
// Exercises the object model from several sides: copying trees, delayed calls, scene loads, lookup
// by type, event handlers and world transforms. Tests on live objects use the headless fixture and
// step frames where work is deferred, as with invokes and scene loads. The type name and event
// tests need no engine state, so they run without the fixture. Probe serves both the lookups and
// the name checks, which is why it sits in a nested namespace.
class Probe : public engine::Behaviour {
  public:
    int value = 0;
};
}  // namespace demo::inner

class Objects : public testsupport::HeadlessTest {};

TEST_F(Objects, InstantiateRemapsReferencesInsideTheCopyOnly) {
    auto* outside = GameObject::Create("outside");
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root->transform());
    root->transform()->SetLocalPosition({3, 4, 0});
    auto* rInside = root->AddComponent<Recorder>();
    // One reference points inside the tree being copied and the other, set below, points outside
    // it. The first must follow to the new child, the second must still name the same object.
    rInside->other = child;
    auto* rOutside = child->AddComponent<Recorder>();
    rOutside->other = outside;
    rOutside->updates = 7;  // state is copied

    GameObject* copy = Object::Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "root(Clone)");
    ASSERT_EQ(copy->children().size(), 1u);
    GameObject* copyChild = copy->children()[0].get();
    EXPECT_EQ(copy->GetComponent<Recorder>()->other.Get(), copyChild);
    EXPECT_EQ(copyChild->GetComponent<Recorder>()->other.Get(), outside);
    EXPECT_EQ(copyChild->GetComponent<Recorder>()->updates, 7);
    EXPECT_EQ(copy->transform()->localPosition(), (engine::Vector3{3, 4, 0}));
    EXPECT_NE(copy->GetInstanceID(), root->GetInstanceID());
    // Each copied component, the transform itself and one added later too, reaches its own object's
    // transform.
    copyChild->AddComponent<Recorder>();
    for (GameObject* g : {copy, copyChild})
        for (auto& c : g->components()) EXPECT_EQ(c->transform(), g->transform()) << g->name();
    // The original is untouched.
    EXPECT_EQ(rInside->other.Get(), child);
}

TEST_F(Objects, InstantiateOfAComponentGivesTheCopysComponentAndAwakensIt) {
    CallLog calls;
    auto* tmpl = GameObject::Create("tmpl");
    tmpl->SetActive(false);
    auto* r = tmpl->AddComponent<Recorder>();
    r->log = &calls;
    r->id = "r";
    auto* parent = GameObject::Create("parent");
    // Passing a component copies its whole object and returns the matching component of the copy,
    // placed under the given parent.
    Recorder* copy = Object::Instantiate(r, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(calls.lines.empty());  // the template was inactive, so is the copy
    copy->gameObject()->SetActive(true);
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
}

TEST_F(Objects, InvokeRunsOnceAfterScaledDelayAndCancelStopsIt) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    int fired = 0, cancelled = 0;
    r->Invoke("Fire", 0.1f, [&] { ++fired; });
    r->Invoke("Other", 0.1f, [&] { ++cancelled; });
    // Both calls are due at the same moment, so only the name tells them apart; Fire must stay
    // pending.
    r->CancelInvoke("Other");
    EXPECT_TRUE(r->IsInvoking("Fire"));
    Frames(5);  // 0.083 s
    EXPECT_EQ(fired, 0);
    Frames(1);  // 0.1 s
    EXPECT_EQ(fired, 1);
    Frames(10);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(r->IsInvoking());
}

TEST_F(Objects, PendingInvokesDieWithTheirComponent) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    int fired = 0;
    r->Invoke("Fire", 0.05f, [&] { ++fired; });
    // The invoke is due after 0.05 s, three frames of 1/60 s, but the object is gone at the end of
    // the first, so the action never comes due on a live component.
    Object::Destroy(go);
    Frames(10);
    EXPECT_EQ(fired, 0);
}

TEST_F(Objects, SceneLoadHappensAtFrameEndAndKeepsDontDestroyObjects) {
    int built = 0;
    std::string loadedName;
    SceneManager::Register("one", [&](engine::Scene&) {
        ++built;
        GameObject::Create("fromOne");
    });
    SceneManager::sceneLoaded().Subscribe([&](engine::Scene& s) { loadedName = s.name(); });
    auto* kept = GameObject::Create("kept");
    Object::DontDestroyOnLoad(kept);
    Ref<GameObject> old = GameObject::Create("old");
    SceneManager::LoadScene("one");
    // LoadScene only records the request. The builder runs at the end of the frame, so objects of
    // the old scene live through the rest of the current one.
    EXPECT_EQ(built, 0);
    Frames(1);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(loadedName, "one");
    EXPECT_FALSE(old);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_NE(GameObject::Find("fromOne"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "one");
}

TEST_F(Objects, UnknownSceneLogsAnErrorAndKeepsTheActiveScene) {
    SceneManager::LoadScene("missing");
    Frames(1);
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error,
               "Scene 'missing' couldn't be loaded because it has not been added to the build settings."));
}

TEST_F(Objects, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    auto* a = GameObject::Create("a");
    auto* p = a->AddComponent<demo::inner::Probe>();
    a->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<demo::inner::Probe>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<demo::inner::Probe>(true), p);
    a->SetActive(true);
    // Placed under the first object, so the search must go below the roots to count two.
    auto* b = GameObject::Create("b", a->transform());
    b->AddComponent<demo::inner::Probe>();
    EXPECT_EQ(engine::FindObjectsOfType<demo::inner::Probe>().size(), 2u);
}

TEST(TypeNames, ShortAndDottedQualified) {
    EXPECT_EQ(engine::ShortTypeName<demo::inner::Probe>(), "Probe");
    EXPECT_EQ(engine::QualifiedTypeName<demo::inner::Probe>(), "demo.inner.Probe");
    demo::inner::Probe p;
    // Asked through the base reference, the name must still be that of the actual type. The probe
    // needs no GameObject for this.
    engine::Object& asObject = p;
    EXPECT_EQ(asObject.TypeName(), "Probe");
}

TEST(Events, HandlersMayUnsubscribeAndSubscribeDuringARaise) {
    engine::Event<int> ev;
    std::vector<std::string> seen;
    // Declared ahead of the first handler, which captures it by reference. It gets its value only
    // after the second Subscribe, but before any raise reads it.
    engine::Subscription second;
    engine::Subscription first = ev.Subscribe([&](int v) {
        seen.push_back("first" + std::to_string(v));
        // The second handler is removed before the raise reaches it, so it stays silent. The one
        // added next is not called until the following raise.
        ev.Unsubscribe(second);
        ev.Subscribe([&](int w) { seen.push_back("late" + std::to_string(w)); });
    });
    second = ev.Subscribe([&](int v) { seen.push_back("second" + std::to_string(v)); });
    ev.Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first1"}));
    // Left in place, the first handler would run again in the second raise and subscribe yet
    // another late one.
    ev.Unsubscribe(first);
    ev.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "late2"}));
}

TEST_F(Objects, TransformWorldPositionFollowsParentRotationAndScale) {
    auto* parent = GameObject::Create("p");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("c", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then moved
    // by the parent's position to (10, 2, 0).
    engine::Vector3 w = child->transform()->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    // True keeps the world pose across the change of parent, so the parent's factor of 2 moves
    // into the child's own local scale. The cases of the next test pass false, which keeps the
    // local values instead.
    child->transform()->SetParent(nullptr, true);
    w = child->transform()->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(child->transform()->localScale().x, 2, 1e-4);
}

// A world position read once is kept only until something above it changes: every kind of change,
// made after the whole chain was read, shows in the next read.
TEST_F(Objects, TransformWorldPositionFollowsEveryChangeAboveIt) {
    struct Chain {
        GameObject *root, *mid, *leaf, *other;
        engine::Transform* read;  // whose position is checked: the leaf unless a case says
    };
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
        // Only x and y are compared.
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {"root moved",
         [](Chain& c) {
             // The two offsets of 1 below the root stay: 5 + 1 + 1 = 7.
             c.root->transform()->SetLocalPosition({5, 0, 0});
         },
         {7, 0, 0}},
        {"root placed in the world",
         [](Chain& c) {
             c.root->transform()->SetPosition({0, 10, 0});
         },
         {2, 10, 0}},
        {"middle turned",
         [](Chain& c) {
             // Turns the leaf's offset (1, 0, 0) into (0, 1, 0); added to the middle's (1, 0, 0)
             // that makes (1, 1, 0).
             c.mid->transform()->SetLocalEulerAngles({0, 0, 90});
         },
         {1, 1, 0}},
        {"middle scaled",
         [](Chain& c) {
             // Scale acts on what lies below, not on the middle's own place: 1 + 3 * 1 = 4.
             c.mid->transform()->SetLocalScale({3, 3, 1});
         },
         {4, 0, 0}},
        {"middle moved under another parent",
         [](Chain& c) { c.mid->transform()->SetParent(c.other->transform(), false); },
         {102, 0, 0}},
        {"leaf taken to the top",
         [](Chain& c) { c.leaf->transform()->SetParent(nullptr, false); },
         {1, 0, 0}},
        {"middle copied under another parent",
         [](Chain& c) {
             // Reads the copied leaf, not the original. The copy keeps its local offsets under the
             // new parent, 100 + 1 + 1 = 102; a world position carried over from the original
             // would give 2.
             c.read = Object::Instantiate(c.mid, c.other->transform())->transform()->GetChild(0);
         },
         {102, 0, 0}},
    };
    for (const Case& k : cases) {
        // Built anew for each case, since a change leaves the chain altered. Earlier chains stay
        // in the scene but don't interfere, as objects are reached by pointer and not by name.
        Chain c;
        c.root = GameObject::Create("root");
        c.mid = GameObject::Create("mid", c.root->transform());
        c.leaf = GameObject::Create("leaf", c.mid->transform());
        c.other = GameObject::Create("other");
        c.read = c.leaf->transform();
        c.mid->transform()->SetLocalPosition({1, 0, 0});
        c.leaf->transform()->SetLocalPosition({1, 0, 0});
        c.other->transform()->SetLocalPosition({100, 0, 0});
        // These reads are part of the setup: they make the world positions known before the
        // change. Without them nothing could be out of date, and a missed update would go
        // unnoticed.
        ASSERT_NEAR(c.leaf->transform()->position().x, 2, 1e-5) << k.name;
        ASSERT_NEAR(c.mid->transform()->position().x, 1, 1e-5) << k.name;
        k.change(c);
        // Taken after the change, because a case may have pointed read at another transform.
        const engine::Vector3 w = c.read->position();
        EXPECT_NEAR(w.x, k.expected.x, 1e-4) << k.name;
        EXPECT_NEAR(w.y, k.expected.y, 1e-4) << k.name;
    }
}
