// Object pool order, preloads, RemoveAll, and self-returning objects.
#include <gtest/gtest.h>

#include "framework/Utils/ObjectPool/AutoDeleteObject.h"
#include "framework/Utils/ObjectPool/ZunObjectPool.h"
#include "support/Headless.h"

using engine::GameObject;
using Orvik::AutoDeleteObject;
using Orvik::ZunObjectPool;

namespace {
// An empty component is enough, because the pool is typed by component and hands out that
// component instead of the game object.
class Item : public engine::Behaviour {};
}  // namespace

// Supplies an inactive template and a parent for its copies. The pool clones the template when it
// has nothing free, activates what Get hands out, and deactivates what Remove takes back.
class Pool : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        container = GameObject::Create("container");
        auto* t = GameObject::Create("template");
        t->SetActive(false);
        tmpl = t->AddComponent<Item>();
    }
    // A pool of self-returning effects that live `life` seconds.
    std::shared_ptr<ZunObjectPool<AutoDeleteObject>> FxPool(float life) {
        auto* t = GameObject::Create("fx");
        // The template must be inactive before the component is added, because the lifetime timer
        // starts on activation and would otherwise run on the template itself.
        t->SetActive(false);
        t->AddComponent<AutoDeleteObject>()->_timeLife = life;
        // The pool is held by a shared pointer because tests assign it to an object's ObjectPool,
        // which is how the object finds its way back.
        return std::make_shared<ZunObjectPool<AutoDeleteObject>>(t->GetComponent<AutoDeleteObject>(),
                                                                 container->transform());
    }
    GameObject* container = nullptr;
    Item* tmpl = nullptr;
};

TEST_F(Pool, ReusesLastReturnedFirst) {
    ZunObjectPool<Item> pool(tmpl, container->transform());
    Item* a = pool.Get();
    Item* b = pool.Get();
    Item* c = pool.Get();
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), container->transform());
    pool.Remove(a);
    pool.Remove(b);
    pool.Remove(c);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // Free objects form a stack: returned as a, b, c, they come out as c, b, a. The total stays at
    // 3, which proves that no new copy was made.
    EXPECT_EQ(pool.Get(), c);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.TotalCount(), 3u);
}

TEST_F(Pool, PreloadsComeFirstLastPreloadedFirst) {
    auto* p1 = GameObject::Create("p1")->AddComponent<Item>();
    auto* p2 = GameObject::Create("p2")->AddComponent<Item>();
    std::vector<Item*> preloads{p1, p2};
    ZunObjectPool<Item> pool(tmpl, container->transform(), &preloads);
    EXPECT_FALSE(p1->gameObject()->activeSelf());
    EXPECT_EQ(p1->transform()->parent(), nullptr);  // not re-parented
    EXPECT_EQ(pool.Get(), p2);
    EXPECT_EQ(pool.Get(), p1);
    EXPECT_EQ(pool.TotalCount(), 2u);
    // Both preloads are out by now, so this Get has to clone the template, and the total goes from
    // 2 to 3.
    EXPECT_NE(pool.Get(), nullptr);
    EXPECT_EQ(pool.TotalCount(), 3u);
}

TEST_F(Pool, RemoveAllFreesOnlyActiveObjectsWithoutReparenting) {
    ZunObjectPool<Item> pool(tmpl, container->transform());
    Item* a = pool.Get();
    Item* b = pool.Get();
    auto* elsewhere = GameObject::Create("elsewhere");
    a->transform()->SetParent(elsewhere->transform());
    b->gameObject()->SetActive(false);  // deactivated by someone else, not returned
    // RemoveAll passes over b because it is already inactive, so one object becomes free. Being
    // inactive is not the same as having been returned.
    pool.RemoveAll();
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_EQ(a->transform()->parent(), elsewhere->transform());
    EXPECT_EQ(pool.Get(), a);
}

TEST_F(Pool, NoTemplateGivesNullAndBadReturnsAreIgnored) {
    ZunObjectPool<Item> empty(nullptr, container->transform());
    EXPECT_EQ(empty.Get(), nullptr);
    // A failed Get must not leave an empty slot in the count.
    EXPECT_EQ(empty.TotalCount(), 0u);
    ZunObjectPool<Item> pool(tmpl, container->transform());
    Item* a = pool.Get();
    pool.Remove(nullptr);
    pool.Remove(a);
    pool.Remove(a);  // already free: refused
    EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST_F(Pool, SkipsObjectsDestroyedWhileFree) {
    ZunObjectPool<Item> pool(tmpl, container->transform());
    Item* a = pool.Get();
    Item* b = pool.Get();
    pool.Remove(a);
    pool.Remove(b);
    // b was returned last and would be next out. Get has to discard the dead entry and go on to a
    // instead of handing out a destroyed object.
    engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(pool.Get(), a);
}

TEST_F(Pool, AReusedObjectStartsANewLife) {
    auto* aim = GameObject::Create("aim", tmpl->transform());
    ZunObjectPool<Item> pool(tmpl, container->transform());
    Item* unit = pool.Get();
    // References taken during the first life. They should lapse when the unit is handed out again,
    // so that a holder cannot mistake the new unit for the old one, even though the address is the
    // same.
    engine::Ref<Item> holder = unit;
    engine::Ref<GameObject> holderObject = unit->gameObject();
    engine::Ref<engine::Transform> part = unit->transform()->GetChild(0);
    pool.Remove(unit);    // the unit dies
    EXPECT_TRUE(holder);  // parked, not gone: the same life until it is handed out again
    Item* reused = pool.Get();
    ASSERT_EQ(reused, unit);
    EXPECT_FALSE(holder);
    EXPECT_FALSE(holderObject);
    // The new life covers the unit's object and its component but not its child, so a reference to
    // a part stays valid across reuse.
    EXPECT_TRUE(part);  // the object itself is kept whole
    EXPECT_EQ(reused->transform()->childCount(), 1);
    EXPECT_EQ(reused->transform()->GetChild(0)->name(), aim->name());
    engine::Ref<Item> fresh = reused;
    Frames(1);
    EXPECT_EQ(fresh.Get(), reused);
    pool.RemoveAll();  // the pool's own list follows the new life
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_EQ(pool.Get(), reused);
    EXPECT_EQ(pool.TotalCount(), 1u);
}

// Counted at 60 frames a second, the first timer would end at frame 30. The object is returned at
// frame 10 and taken again at 15, so its new life ends at 45. Still being active at frame 35 shows
// that the first timer is dead.
TEST_F(Pool, ATimerOfAnEarlierLifeDoesNotEndTheNextOne) {
    auto pool = FxPool(0.5f);
    AutoDeleteObject* fx = pool->Get();
    fx->ObjectPool = pool;
    Frames(10);
    pool->Remove(fx);  // returned early by its owner; its timer was still pending
    Frames(5);
    ASSERT_EQ(pool->Get(), fx);
    Frames(20);  // past the first life's timer
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    Frames(10);  // 0.5 s after the second Get
    EXPECT_FALSE(fx->gameObject()->activeSelf());
}

TEST_F(Pool, AutoDeleteReturnsAfterItsLifetimeAndForceDeleteCancelsTheTimer) {
    auto pool = FxPool(0.5f);
    AutoDeleteObject* fx = pool->Get();
    fx->ObjectPool = pool;
    // A lifetime of 0.5 s is 30 frames, so the object is still active after 29 and returns on the
    // next one.
    Frames(29);
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    Frames(1);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    EXPECT_EQ(pool->Get(), fx);  // re-armed on activation
    fx->ForceDelete();
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    EXPECT_EQ(pool->FreeCount(), 1u);
    // Forty frames is longer than the 30-frame lifetime, so a timer that was still pending would
    // have fired and could have returned the object a second time.
    Frames(40);  // the cancelled timer never fires again
    EXPECT_EQ(pool->FreeCount(), 1u);
}

TEST_F(Pool, AutoDeleteWithoutLifetimeOrPool) {
    auto* go = GameObject::Create("fx");
    auto* fx = go->AddComponent<AutoDeleteObject>();
    engine::Ref<GameObject> ref = go;
    Frames(100);
    EXPECT_TRUE(ref);  // lifetime 0: never deletes itself
    fx->Delete();      // no pool: the object is destroyed
    // Destruction is carried out with the frame, so the reference is checked after one more.
    Frames(1);
    EXPECT_FALSE(ref);
}
