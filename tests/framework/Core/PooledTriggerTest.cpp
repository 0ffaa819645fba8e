// A pooled trigger returned to its pool reports its exits; taken again, it enters after the next step.
#include <gtest/gtest.h>

#include "framework/Utils/ObjectPool/ZunObjectPool.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::CircleCollider2D;
using engine::GameObject;
using Orvik::ZunObjectPool;

namespace {

class PooledTrigger : public testsupport::PhysicsTest {};

TEST_F(PooledTrigger, ReturnReportsExitsAndReuseEntersAgain) {
    GameObject* radar = Circle("radar", {0, 0}, 3);
    auto* container = GameObject::Create("pool");
    auto* tmpl = GameObject::Create("enemy");
    tmpl->SetActive(false);
    auto* collider = tmpl->AddComponent<CircleCollider2D>();
    collider->SetIsTrigger(true);
    Log(tmpl);
    ZunObjectPool<CircleCollider2D> pool(collider, container->transform());

    CircleCollider2D* enemy = pool.Get();
    ASSERT_NE(enemy, nullptr);
    enemy->gameObject()->SetName("enemy");  // not "enemy(Clone)", for short lines below
    Step();
    ASSERT_EQ(calls, (Lines{"radar.Enter(enemy)", "enemy.Enter(radar)"}));
    calls.clear();

    pool.Remove(enemy);
    EXPECT_EQ(calls, (Lines{"radar.Exit(enemy)", "enemy.Exit(radar)"}));
    EXPECT_TRUE(radar->GetComponent<engine::Collider2D>()->GetTouching().empty());
    calls.clear();
    Step();
    EXPECT_TRUE(calls.empty());

    // Taken again and placed far away: no enter; moved back in: one enter.
    ASSERT_EQ(pool.Get(), enemy);
    MoveTo(enemy->gameObject(), {50, 0});
    Step();
    EXPECT_TRUE(calls.empty());
    MoveTo(enemy->gameObject(), {1, 0});
    Step();
    EXPECT_EQ(calls, (Lines{"radar.Enter(enemy)", "enemy.Enter(radar)"}));
}

}  // namespace
