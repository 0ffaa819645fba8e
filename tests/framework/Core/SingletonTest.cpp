// Scene singletons and kept-across-loads objects.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "framework/Utils/GlobalData.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "framework/Utils/Singleton.h"
#include "framework/Utils/SingletonMono.h"
#include "support/Headless.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Object;

namespace Orvik::Testing {
// Counts how often its own set-up ran, so that a test can tell whether a refused second manager
// still went through its whole Awake.
class Manager : public ManualSingletonMono<Manager> {
public:
    int setups = 0;
    void Awake() override {
        // The base step comes first: it registers this instance, or finds that another is
        // registered and lets this component go.
        ManualSingletonMono<Manager>::Awake();
        ++setups;  // a derived creation step runs its own set-up in both cases
    }
};
class Lazy : public SingletonMono<Lazy> {};
struct Plain : Singleton<Plain> {
    int value = 0;
};
}  // namespace Orvik::Testing

using Orvik::Testing::Manager;

class Singletons : public testsupport::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The record of names is static and outlives a test. Without this, a name used by one test
        // would already be taken in the next.
        Orvik::GlobalData::ClearCacheForTests();
    }
};

TEST_F(Singletons, FirstManagerStaysAndTheSecondLosesOnlyItsComponent) {
    auto* first = GameObject::Create("first")->AddComponent<Manager>();
    auto* secondObj = GameObject::Create("second");
    // A second component on the same object shows that the refused manager takes neither its
    // object nor its neighbours with it.
    auto* other = secondObj->AddComponent<Orvik::Testing::Lazy>();
    auto* second = secondObj->AddComponent<Manager>();
    // The refused manager's set-up has already run here; the component itself is gone after the
    // next frame.
    EXPECT_EQ(second->setups, 1);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Already has intsance of Orvik.Testing.Manager"));
    Frames(1);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(secondObj->GetComponent<Manager>(), nullptr);
    EXPECT_EQ(secondObj->GetComponent<Orvik::Testing::Lazy>(), other);
}

TEST_F(Singletons, DestroyedManagerClearsTheRegistration) {
    auto* go = GameObject::Create("m");
    go->AddComponent<Manager>();
    Object::Destroy(go);
    Frames(1);
    // The validity check comes before Instance, which looks for an object and logs a warning when
    // it finds none.
    EXPECT_FALSE(Manager::IsInstanceValid());
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Cannot find Object with type Orvik.Testing.Manager"));
    // The next one registers normally.
    auto* next = GameObject::Create("n")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), next);
}

TEST_F(Singletons, AfterQuitInstanceIsNullWithoutWarning) {
    GameObject::Create("m")->AddComponent<Manager>();
    // The manager object was not destroyed, so the null result comes from the quit state alone.
    // Code that runs during shutdown can therefore ask for the instance without filling the log.
    engine::Engine::Quit();
    log_.clear();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(CountLogged(LogLevel::Warning), 0);
}

TEST_F(Singletons, SingletonMonoCreatesItsObjectWhenAbsent) {
    auto* lazy = Orvik::Testing::Lazy::Instance();
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(lazy->gameObject()->name(), "[@Lazy]");
    EXPECT_EQ(Orvik::Testing::Lazy::Instance(), lazy);
    // Clear takes the marker off the object's name but keeps the instance registered, so later
    // calls still find this object.
    lazy->Clear();
    EXPECT_EQ(lazy->gameObject()->name(), "Lazy");
    EXPECT_TRUE(Orvik::Testing::Lazy::IsInstanceValid());
}

// A plain singleton needs no engine objects, so this test does without the fixture.
TEST(PlainSingleton, SameObjectForTheProcess) {
    Orvik::Testing::Plain::Instance().value = 5;
    EXPECT_EQ(Orvik::Testing::Plain::Instance().value, 5);
}

TEST_F(Singletons, GlobalDataKeepsTheFirstOfEachNameEvenAfterItDies) {
    // An empty scene is enough: loading it removes the ordinary objects of the old one, so
    // whatever is left was kept on purpose.
    engine::SceneManager::Register("next", [](engine::Scene&) {});
    auto* a = GameObject::Create("Keep");
    a->AddComponent<Orvik::GlobalData>();
    auto* b = GameObject::Create("Keep");
    b->AddComponent<Orvik::GlobalData>();
    engine::Ref<GameObject> ra = a, rb = b;
    engine::SceneManager::LoadScene("next");
    Frames(1);
    // a was first with its name and survives the load. b has the same name, so it is removed as a
    // duplicate.
    EXPECT_TRUE(ra);
    EXPECT_FALSE(rb);
    Object::Destroy(a);
    Frames(1);
    // No scene is loaded this time, and a is already dead, so c can be refused for one reason: the
    // name was recorded when a claimed it.
    auto* c = GameObject::Create("Keep");
    c->AddComponent<Orvik::GlobalData>();
    engine::Ref<GameObject> rc = c;
    Frames(1);
    EXPECT_FALSE(rc);  // the name stays taken
}
