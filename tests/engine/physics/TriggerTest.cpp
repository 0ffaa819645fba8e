// Trigger contacts: enter/exit pairs and their order, exits when a collider leaves, layers, fast movers.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Object;
using engine::Physics2D;
using engine::Vector2;
using testsupport::TriggerLog;

namespace {

class Triggers : public testsupport::PhysicsTest {};

TEST_F(Triggers, EnterAndExitReachEveryEnabledBehaviourOfBothObjectsAfterTheStep) {
    GameObject* radar = Circle("radar", {0, 0}, 2);
    auto* second = Log(radar);
    second->id = "radar2";
    auto* off = Log(radar);
    off->id = "off";
    off->SetEnabled(false);
    GameObject* enemy = Circle("enemy", {10, 0}, 0.5f);
    Step();
    EXPECT_TRUE(calls.empty());

    MoveTo(enemy, {1, 0});
    EXPECT_TRUE(calls.empty()) << "nothing before the step";
    Step();
    // The radar was made first: its side of the pair hears first; the disabled behaviour hears nothing.
    EXPECT_EQ(calls, (Lines{"radar.Enter(enemy)", "radar2.Enter(enemy)", "enemy.Enter(radar)"}));
    calls.clear();
    Step();
    EXPECT_TRUE(calls.empty()) << "one enter per stay";

    MoveTo(enemy, {4, 0});
    Step();
    EXPECT_EQ(calls, (Lines{"radar.Exit(enemy)", "radar2.Exit(enemy)", "enemy.Exit(radar)"}));
    EXPECT_EQ(off->enters + off->exits, 0);
}

TEST_F(Triggers, PairsOfOneStepArriveOrderedByColliderIds) {
    Circle("a", {0, 0}, 1);
    Circle("b", {100, 0}, 1);
    GameObject* late = Circle("late", {50, 50}, 1);
    GameObject* early = Circle("early", {50, 0}, 1);  // made last, but meets b
    Step();
    // Moved in an order unlike the ids: the callbacks still follow the ids.
    MoveTo(early, {100.5f, 0});
    MoveTo(late, {0.5f, 0});
    Step();
    EXPECT_EQ(calls, (Lines{"a.Enter(late)", "late.Enter(a)", "b.Enter(early)", "early.Enter(b)"}));
}

TEST_F(Triggers, TheEngineStepsPhysicsAtTheFixedRate) {
    GameObject* radar = Circle("radar", {0, 0}, 2);
    GameObject* enemy = Circle("enemy", {10, 0}, 0.5f);
    (void)radar;
    Frames(3);  // 0.05 s: two fixed steps ran
    MoveTo(enemy, {0, 0});
    // The enter arrives in step 2 of the next frame that runs a fixed step.
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 3));
    EXPECT_EQ(calls, (Lines{"radar.Enter(enemy)", "enemy.Enter(radar)"}));
}

TEST_F(Triggers, SolidCollidersTouchingTriggersReportButSolidPairsDoNot) {
    GameObject* area = Circle("area", {0, 0}, 2);
    auto* wall = GameObject::Create("wall");
    wall->AddComponent<CircleCollider2D>()->SetRadius(1);
    Log(wall);
    auto* rock = GameObject::Create("rock");
    rock->transform()->SetPosition({5, 0, 0});
    rock->AddComponent<CircleCollider2D>()->SetRadius(1);
    Log(rock);
    Step();
    MoveTo(rock, {0.5f, 0});
    Step();
    (void)area;
    EXPECT_EQ(calls, (Lines{"area.Enter(wall)", "wall.Enter(area)", "area.Enter(rock)", "rock.Enter(area)"}));
}

TEST_F(Triggers, CollidersOfOneObjectNeverMeet) {
    GameObject* go = Circle("one", {0, 0}, 1);
    auto* inner = go->AddComponent<CircleCollider2D>();
    inner->SetRadius(0.5f);
    inner->SetIsTrigger(true);
    Step();
    Step();
    EXPECT_TRUE(calls.empty());
}

// Each way a collider leaves: the exit goes out at once, to both sides, and (where it can come back)
// the collider enters again after the next step.
struct LeaveCase {
    const char* name;
    std::function<void(GameObject* enemy)> leave;
    std::function<void(GameObject* enemy)> back;  // null: gone for good
};

void PrintTo(const LeaveCase& k, std::ostream* os) {
    *os << k.name;
}

class LeaveTest : public Triggers, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, ReportsTheExitAtOnceAndEntersAgainWhenBack) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* radar = Circle("radar", {0, 0}, 3);
    GameObject* enemy = Circle("enemy", {0, 0}, 0.5f, 0, holder->transform());
    Step();
    ASSERT_EQ(calls, (Lines{"radar.Enter(enemy)", "enemy.Enter(radar)"}));
    calls.clear();

    GetParam().leave(enemy);
    // The enemy's own behaviour hears it too while it is still enabled.
    const Lines exits = {"radar.Exit(enemy)", "enemy.Exit(radar)"};
    EXPECT_EQ(calls, exits);
    EXPECT_TRUE(radar->GetComponent<Collider2D>()->GetTouching().empty());
    calls.clear();
    Step();
    EXPECT_TRUE(calls.empty()) << "no second exit, no enter while away";
    if (!GetParam().back) return;
    GetParam().back(enemy);
    EXPECT_TRUE(calls.empty()) << "entering waits for the step";
    Step();
    EXPECT_EQ(calls, (Lines{"radar.Enter(enemy)", "enemy.Enter(radar)"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(
        LeaveCase{"ColliderDisabled", [](GameObject* e) { e->GetComponent<Collider2D>()->SetEnabled(false); },
                  [](GameObject* e) { e->GetComponent<Collider2D>()->SetEnabled(true); }},
        LeaveCase{"ObjectDeactivated", [](GameObject* e) { e->SetActive(false); },
                  [](GameObject* e) { e->SetActive(true); }},
        LeaveCase{"ParentDeactivated",
                  [](GameObject* e) { e->transform()->parent()->gameObject()->SetActive(false); },
                  [](GameObject* e) { e->transform()->parent()->gameObject()->SetActive(true); }},
        LeaveCase{"ObjectDestroyed", [](GameObject* e) { Object::DestroyImmediate(e); }, nullptr},
        LeaveCase{"ParentDestroyed",
                  [](GameObject* e) { Object::DestroyImmediate(e->transform()->parent()->gameObject()); },
                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, ABehaviourAheadOfTheColliderStillHearsTheExitOfItsDeactivation) {
    // The behaviour's OnDisable comes before the collider's: the exits go out before either.
    GameObject* radar = Circle("radar", {0, 0}, 3);
    auto* enemy = GameObject::Create("enemy");
    Log(enemy);
    auto* c = enemy->AddComponent<CircleCollider2D>();
    c->SetIsTrigger(true);
    Step();
    calls.clear();
    enemy->SetActive(false);
    EXPECT_EQ(calls, (Lines{"radar.Exit(enemy)", "enemy.Exit(radar)"}));
    (void)radar;
}

TEST_F(Triggers, DestroyingTheColliderAloneReportsItsExitToBothObjects) {
    GameObject* radar = Circle("radar", {0, 0}, 3);
    GameObject* enemy = Circle("enemy", {0, 0}, 0.5f);
    Step();
    calls.clear();
    Object::DestroyImmediate(enemy->GetComponent<Collider2D>());
    EXPECT_EQ(calls, (Lines{"radar.Exit(enemy)", "enemy.Exit(radar)"}));
    EXPECT_TRUE(radar->GetComponent<Collider2D>()->GetTouching().empty());
}

TEST_F(Triggers, ChangingTheBodyBehindAColliderExitsNowAndEntersAfterTheStep) {
    // The trigger flag and a new rigidbody both remake the collider's body.
    GameObject* radar = Circle("radar", {0, 0}, 3);
    GameObject* enemy = Circle("enemy", {0, 0}, 0.5f);
    Step();
    calls.clear();
    const std::function<void()> changes[] = {
        [&] { enemy->GetComponent<Collider2D>()->SetIsTrigger(false); },
        [&] {
            auto* rb = enemy->AddComponent<engine::Rigidbody2D>();
            rb->SetGravityScale(0);
        },
        [&] { engine::Object::DestroyImmediate(enemy->GetComponent<engine::Rigidbody2D>()); },
    };
    for (auto& change : changes) {
        change();
        EXPECT_EQ(calls, (Lines{"radar.Exit(enemy)", "enemy.Exit(radar)"}));
        calls.clear();
        Step();
        EXPECT_EQ(calls, (Lines{"radar.Enter(enemy)", "enemy.Enter(radar)"}));
        calls.clear();
    }
    EXPECT_EQ(radar->GetComponent<Collider2D>()->GetTouching().size(), 1u);
}

TEST_F(Triggers, DeferredDestroyReportsTheExitWhenItTakesEffect) {
    GameObject* radar = Circle("radar", {0, 0}, 3);
    GameObject* enemy = Circle("enemy", {0, 0}, 0.5f);
    Step();
    calls.clear();
    Object::Destroy(enemy);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (Lines{"radar.Exit(enemy)", "enemy.Exit(radar)"}));
    EXPECT_EQ(radar->GetComponent<TriggerLog>()->exits, 1);
}

TEST_F(Triggers, AColliderDestroyedInsideItsOwnEnterIsNeverUsedAfterward) {
    GameObject* projectile = Circle("projectile", {10, 0}, 0.5f);
    GameObject* first = Circle("first", {0, 0}, 1);
    GameObject* second = Circle("second", {0.5f, 0}, 1);
    auto* log = projectile->GetComponent<TriggerLog>();
    log->onEnter = [&](Collider2D*) { Object::DestroyImmediate(projectile); };
    Step();
    ASSERT_EQ(calls, (Lines{"first.Enter(second)", "second.Enter(first)"}));
    calls.clear();
    MoveTo(projectile, {0.2f, 0});
    Step();  // the projectile meets both; it dies hearing the first
    EXPECT_EQ(calls, (Lines{"projectile.Enter(first)", "projectile.Exit(first)"}));
    EXPECT_EQ(first->GetComponent<TriggerLog>()->enters, 1) << "only its meeting with second";
    EXPECT_EQ(second->GetComponent<TriggerLog>()->enters, 1);
    EXPECT_TRUE(first->GetComponent<Collider2D>()->GetTouching().size() == 1);
    Step();
}

TEST_F(Triggers, ATargetDestroyedByTheOtherSidesEnterGetsNoCallAboutIt) {
    GameObject* radar = Circle("radar", {0, 0}, 3);
    GameObject* enemy = Circle("enemy", {10, 0}, 0.5f);
    radar->GetComponent<TriggerLog>()->onEnter = [](Collider2D* other) {
        Object::DestroyImmediate(other->gameObject());
    };
    MoveTo(enemy, {0, 0});
    Step();
    EXPECT_EQ(calls, (Lines{"radar.Enter(enemy)", "radar.Exit(enemy)"}));
    EXPECT_TRUE(radar->GetComponent<Collider2D>()->GetTouching().empty());
}

TEST_F(Triggers, ACallbackThatThrowsIsLoggedAndTheOthersStillHear) {
    GameObject* radar = Circle("radar", {0, 0}, 3);
    radar->GetComponent<TriggerLog>()->onEnter = [](Collider2D*) { throw std::runtime_error("radar broke"); };
    GameObject* enemy = Circle("enemy", {10, 0}, 0.5f);
    MoveTo(enemy, {0, 0});
    Step();
    EXPECT_EQ(calls, (Lines{"radar.Enter(enemy)", "enemy.Enter(radar)"}));
    EXPECT_EQ(CountLogged(engine::LogLevel::Exception), 1);
}

TEST_F(Triggers, TheLayerMatrixDecidesWhichPairsAreTested) {
    // Enemies on 1; projectiles (2) and radars (3) test only against enemies.
    Physics2D::SetLayerCollisionMask(2, 1u << 1);
    Physics2D::SetLayerCollisionMask(3, 1u << 1);
    Physics2D::IgnoreLayerCollision(1, 1);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(2, 3));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(1, 3));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(1), ~(1u << 1));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(3), 1u << 1);
    Circle("radar", {0, 0}, 5, 3);
    Circle("shot", {1, 0}, 0.2f, 2);
    Circle("enemyA", {0, 1}, 0.5f, 1);
    Circle("enemyB", {0, 1.5f}, 0.5f, 1);
    Step();
    EXPECT_EQ(calls, (Lines{"radar.Enter(enemyA)", "enemyA.Enter(radar)", "radar.Enter(enemyB)",
                            "enemyB.Enter(radar)"}));
    calls.clear();

    // A layer change takes effect at the next step.
    GameObject* shot = GameObject::Find("shot");
    shot->SetLayer(1);
    Step();
    EXPECT_EQ(calls, (Lines{"radar.Enter(shot)", "shot.Enter(radar)"}));
    calls.clear();
    Physics2D::IgnoreLayerCollision(1, 3);
    Step();
    EXPECT_EQ(calls.size(), 6u) << "every radar pair ends";
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(40), 0u);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "GetLayerCollisionMask: layer 40 is outside 0 to 31."));
}

// A crowd of circles of every size class the pair finder sorts (a cell, many cells, more than a grid
// holds, beyond any cell) on hidden bodies and rigidbodies, moved over several steps: after each step
// every object has heard exactly the pairs that overlap, each enter once.
TEST_F(Triggers, ACrowdHearsExactlyThePairsThatOverlapAfterEveryStep) {
    // Sixty are compared pair by pair; two hundred go through the grids of cells, in one group or in two
    // groups far apart (a field far wider than its cells), or on three layers of different sizes where
    // one layer ignores itself and two ignore each other (a grid per layer, each with its own cells).
    struct Crowd {
        int size;
        float apart;
        bool layered;
    };
    for (const auto [size, apart, layered] :
         {Crowd{60, 0, false}, Crowd{200, 0, false}, Crowd{200, 3000, false}, Crowd{200, 0, true}}) {
        SCOPED_TRACE(std::to_string(size) + " apart " + std::to_string(static_cast<int>(apart)) +
                     (layered ? " layered" : ""));
        Physics2D::IgnoreLayerCollision(2, 2, layered);
        Physics2D::IgnoreLayerCollision(1, 3, layered);
        auto layerOf = [&](size_t i) { return layered ? 1 + static_cast<int>(i % 3) : 0; };
        struct Member {
            GameObject* go;
            float radius;
        };
        std::vector<Member> crowd;
        constexpr float kRadii[] = {0.2f, 0.3f, 0.5f, 1.5f, 6.f, 40.f};
        uint32_t seed = 14;
        auto next = [&seed](float lo, float hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < size; ++i) {
            float radius = i == size - 1 ? 1.f : kRadii[i % 6 == 5 && i > 10 ? 3 : i % 6];
            if (layerOf(static_cast<size_t>(i)) == 3 && i != size - 1) radius *= 4;
            const Vector2 group = i % 2 ? Vector2{apart, apart / 2} : Vector2{-apart, -apart / 3};
            const Vector2 at = group + Vector2{next(-20, 20), next(-20, 20)};
            GameObject* go = Circle("c" + std::to_string(i), at, radius, layerOf(static_cast<size_t>(i)));
            if (i % 4 == 1) {
                auto* body = go->AddComponent<engine::Rigidbody2D>();
                body->SetBodyType(engine::RigidbodyType2D::Dynamic);
                body->SetGravityScale(0);
            }
            crowd.push_back({go, radius});
        }
        MoveTo(crowd.back().go, {1e11f, 0});  // far beyond any cell
        std::map<std::string, std::set<std::string>> heard;
        for (int step = 0; step < 6; ++step) {
            // Clear of every boundary by far more than float error, so the expected pairs are certain.
            for (size_t j = 0; j + 1 < crowd.size(); ++j)
                for (int tries = 0; tries < 100; ++tries) {
                    bool clear = true;
                    const Vector2 pj = crowd[j].go->transform()->position();
                    for (size_t i = 0; i < j && clear; ++i) {
                        const Vector2 pi = crowd[i].go->transform()->position();
                        clear = std::fabs((pj - pi).magnitude() - crowd[i].radius - crowd[j].radius) > 1e-2f;
                    }
                    if (clear) break;
                    MoveTo(crowd[j].go, pj + Vector2{0.05f, 0.03f});
                }
            calls.clear();
            Step();
            for (const std::string& line : calls) {
                const size_t dot = line.find('.'), open = line.find('('), close = line.find(')');
                const std::string self = line.substr(0, dot), other = line.substr(open + 1, close - open - 1);
                if (line.compare(dot + 1, 5, "Enter") == 0)
                    EXPECT_TRUE(heard[self].insert(other).second) << "second enter: " << line;
                else
                    EXPECT_EQ(heard[self].erase(other), 1u) << "exit without enter: " << line;
            }
            for (size_t i = 0; i < crowd.size(); ++i) {
                std::set<std::string> expected;
                const Vector2 pi = crowd[i].go->transform()->position();
                for (size_t j = 0; j < crowd.size(); ++j) {
                    const float both = crowd[i].radius + crowd[j].radius;
                    if (j != i && !Physics2D::GetIgnoreLayerCollision(layerOf(i), layerOf(j)) &&
                        (crowd[j].go->transform()->position() - pi).sqrMagnitude() < both * both)
                        expected.insert(crowd[j].go->name());
                }
                EXPECT_EQ(heard[crowd[i].go->name()], expected)
                    << crowd[i].go->name() << " after step " << step;
            }
            // Most move a little (within their cells or across), a few jump across the field, a few
            // stay where they are; some of those grow or shrink in place. After one step only a few
            // move at all.
            for (size_t i = 0; i + 1 < crowd.size(); ++i) {
                if (step == 2 && i % 9 != 0) continue;
                if (i % 5 == 3) {
                    if (i % 3 == 0) {
                        crowd[i].radius = step % 2 ? crowd[i].radius * 2.5f : crowd[i].radius / 2.5f;
                        crowd[i].go->GetComponent<CircleCollider2D>()->SetRadius(crowd[i].radius);
                    }
                    continue;
                }
                const Vector2 p = crowd[i].go->transform()->position();
                const Vector2 group = i % 2 ? Vector2{apart, apart / 2} : Vector2{-apart, -apart / 3};
                MoveTo(crowd[i].go, i % 7 == 0 ? group + Vector2{next(-20, 20), next(-20, 20)}
                                               : p + Vector2{next(-0.6f, 0.6f), next(-0.6f, 0.6f)});
            }
        }
        EXPECT_TRUE(heard["c" + std::to_string(size - 1)].empty());
        for (const Member& m : crowd) Object::DestroyImmediate(m.go);
    }
}

TEST_F(Triggers, SettingsReturnToDefaultsAfterAnEngineReset) {
    Physics2D::IgnoreLayerCollision(4, 5);
    Physics2D::SetGravity({0, 3});
    Physics2D::SetLengthUnitsPerMeter(100);
    engine::Engine::ResetForTests();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(4, 5));
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
    EXPECT_EQ(Physics2D::lengthUnitsPerMeter(), 1);
}

TEST_F(Triggers, LengthUnitsChangeNothingTheGameSeesAndAreFixedOnceCollidersExist) {
    // A pixel-sized world: the same contacts, queries and sweeps in world units.
    Physics2D::SetLengthUnitsPerMeter(100);
    Circle("enemy", {500, 500}, 12.8f);
    GameObject* shot = Circle("shot", {485, 515}, 4);
    Step();
    MoveTo(shot, {515, 515});  // 30 in one step, through the edge of the enemy
    Step();
    EXPECT_EQ(calls,
              (Lines{"enemy.Enter(shot)", "shot.Enter(enemy)", "enemy.Exit(shot)", "shot.Exit(enemy)"}));
    EXPECT_EQ(Physics2D::OverlapPointAll({500, 512.7f}).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapPointAll({500, 512.9f}).size(), 0u);
    auto hit = Physics2D::Raycast({400, 500}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 487.2f, 1e-3f);
    EXPECT_NEAR(hit.distance, 87.2f, 1e-3f);
    EXPECT_NEAR(GameObject::Find("enemy")->GetComponent<Collider2D>()->bounds().width, 25.6f, 1e-3f);

    Physics2D::SetLengthUnitsPerMeter(1);
    EXPECT_EQ(Physics2D::lengthUnitsPerMeter(), 100);
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "SetLengthUnitsPerMeter: set it before any collider or body joins a world."));
}

TEST_F(Triggers, GravityAndVelocityAreInWorldUnitsWhateverTheLengthUnits) {
    Physics2D::SetLengthUnitsPerMeter(100);
    Physics2D::SetGravity({0, -981});
    auto* go = GameObject::Create("body");
    go->AddComponent<CircleCollider2D>()->SetRadius(10);
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetVelocity({50, 0});
    EXPECT_EQ(rb->velocity(), Vector2(50, 0));
    for (int i = 0; i < 25; ++i) Step();
    EXPECT_NEAR(go->transform()->position().x, 25, 0.1f);
    EXPECT_NEAR(go->transform()->position().y, -127.5f, 1.f);  // as at one unit a meter, times 100
}

// A small fast trigger crossing a larger one within one 0.02 s step: both ends of the move are
// clear of it, yet the touch is reported (an enter and an exit in the same step).
struct CrossCase {
    const char* name;
    float speed;     // units per second
    float sideways;  // distance of the path from the target's centre
    bool boxTarget;
};

void PrintTo(const CrossCase& k, std::ostream* os) {
    *os << k.name;
}

class FastCross : public Triggers, public ::testing::WithParamInterface<CrossCase> {};

TEST_P(FastCross, ReportsTheTouch) {
    const CrossCase& k = GetParam();
    const float step = 0.02f, move = k.speed * step;
    const float r = 4, target = 12.8f;
    if (k.boxTarget)
        Box("enemy", {0, 0}, {2 * target, 2 * target});
    else
        Circle("enemy", {0, 0}, target);
    GameObject* shot = Circle("shot", {-move / 2, k.sideways}, r);
    // Both ends of the move are clear of the target (the circle or square of half-width 12.8), the path
    // is not: a test at the ends alone would miss it.
    auto clearance = [&](float x, float y) {
        if (!k.boxTarget) return std::hypot(x, y) - target;
        return std::hypot(std::max(std::fabs(x) - target, 0.f), std::max(std::fabs(y) - target, 0.f));
    };
    ASSERT_GT(clearance(move / 2, k.sideways), r);
    ASSERT_LT(k.boxTarget ? std::fabs(k.sideways) - target : std::fabs(k.sideways) - target, r);
    Step();
    ASSERT_TRUE(calls.empty());
    MoveTo(shot, {move / 2, k.sideways});
    Step();
    EXPECT_EQ(calls,
              (Lines{"enemy.Enter(shot)", "shot.Enter(enemy)", "enemy.Exit(shot)", "shot.Exit(enemy)"}));
}

// 1500 units/s is the fastest projectile of the battle workload (30 units a step).
INSTANTIATE_TEST_SUITE_P(Speeds, FastCross,
                         ::testing::Values(CrossCase{"FastestThroughTheEdge", 1500, 15, false},
                                           CrossCase{"TwiceThatThroughTheCentre", 3000, 0, false},
                                           CrossCase{"FastestPastABoxCorner", 1500, 16.3f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, AFastMoveThatPassesByTouchesNothing) {
    Circle("enemy", {0, 0}, 12.8f);
    GameObject* shot = Circle("shot", {-15, 17}, 4);  // the path stays 17 from the centre (> 16.8)
    Step();
    MoveTo(shot, {15, 17});
    Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(Triggers, ASweepFollowsTheMotionRelativeToAMovingTarget) {
    // Both move right at one speed: the shot stays 30 behind the enemy. Its path in the world crosses
    // where the enemy ends the step, its path relative to the enemy does not.
    GameObject* enemy = Circle("enemy", {-60, 0}, 12.8f);
    GameObject* shot = Circle("shot", {-30, 0}, 4);
    Step();
    MoveTo(enemy, {0, 0});
    MoveTo(shot, {30, 0});
    Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(Triggers, AJumpAfterResetSweepOrAFreshEnableTouchesNothingOnTheWay) {
    Circle("enemy", {0, 0}, 12.8f);
    GameObject* shot = Circle("shot", {-100, 0}, 4);
    Step();
    MoveTo(shot, {100, 0});
    shot->GetComponent<Collider2D>()->ResetSweep();
    Step();
    EXPECT_TRUE(calls.empty());
    // Re-enabled somewhere else, then moved before the first step: the same.
    shot->SetActive(false);
    shot->SetActive(true);
    MoveTo(shot, {-100, 0});
    Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(Triggers, ScaleChangesResizeTheShapeAtTheNextStep) {
    GameObject* area = Circle("area", {0, 0}, 1);
    Circle("enemy", {3, 0}, 0.5f);
    Step();
    EXPECT_TRUE(calls.empty());
    area->transform()->SetLocalScale({3, 1, 1});  // radius × the larger scale: 3
    Step();
    EXPECT_EQ(calls, (Lines{"area.Enter(enemy)", "enemy.Enter(area)"}));
}

}  // namespace
