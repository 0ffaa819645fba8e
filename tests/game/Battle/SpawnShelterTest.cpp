// The spawner, the shelter, its wall points and the day's enemy scale: pools and ids, sides, refusals of
// bad scene or data, the shelter's set-up and hits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattlefieldFixture.h"
#include "engine/core/Ref.h"

using namespace Vantor;

namespace {

// The tests share the battlefield that the base fixture builds: a spawner, a shelter with its
// outside wall points, an enemy list and a day scale. A test adds a spawn group first, then
// spawns, since without a group the spawner refuses.
class SpawnShelterTest : public battlefield::BattlefieldTest {
  protected:
    // Whether `p` lies on the segment a-b in x and y, with z = 0.
    static bool OnSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
        // Projects p onto the line a-b: t is 0 at a and 1 at b, with a small slack past both ends.
        // The ends must differ, because a zero length makes t NaN and the result false. The
        // distance includes depth, so callers pass ends at z = 0.
        const engine::Vector3 ab = b - a;
        const float t = engine::Vector3::Dot(p - a, ab) / ab.sqrMagnitude();
        const engine::Vector3 nearest = a + ab * t;
        return t >= -1e-5f && t <= 1 + 1e-5f && engine::Vector3::Distance(p, nearest) < 1e-4f && p.z == 0;
    }
};

TEST_F(SpawnShelterTest, EachKindHasOnePoolWhoseObjectsComeBackAndIdsRunOnInSpawnOrder) {
    AddGroup(Side::Up, {0, 8});
    Enemy* first = spawner->Create(EnemyId::Zombie1);
    ASSERT_NE(first, nullptr);
    Orvik::ZunObjectPool<Enemy>* pool = spawner->GetPool(EnemyId::Zombie1);
    // With a single name in the list the choice is fixed, so this is a second Zombie1 while the
    // first still lives. The pool therefore has to hold two objects.
    Enemy* second = spawner->RandomEnemy({"Zombie1"});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(spawner->GetPool(EnemyId::Zombie1), pool);
    EXPECT_EQ(pool->TotalCount(), 2u);
    EXPECT_NE(spawner->GetPool(EnemyId::Elite1), pool);
    EXPECT_EQ(first->transform()->parent(), container);

    // The first one dies; the next spawn of its kind is the same object in a new life.
    const engine::Ref<Enemy> firstLife(first);
    // Far more than the 100 hit points of the table, so one hit kills. The object returns to the
    // pool once its state is None, and the tick loop waits for that.
    Hit(first, 1000);
    ASSERT_TRUE(TickUntil(first, Enemy::State::None));
    EXPECT_FALSE(first->gameObject()->activeSelf());
    Enemy* third = spawner->RandomEnemy({"Zombie1"});
    // The raw pointer is equal because the object is reused, while the Ref taken before the death
    // no longer resolves. Code that remembers an enemy across frames needs the Ref to notice the
    // change of life.
    EXPECT_EQ(third, first);
    EXPECT_EQ(pool->TotalCount(), 2u);
    EXPECT_TRUE(third->gameObject()->activeSelf());
    EXPECT_FALSE(firstLife) << "a reference of the earlier life reads as gone";
    EXPECT_EQ(third->CurState(), Enemy::State::Spawn);
    EXPECT_DOUBLE_EQ(third->DamageReceive(), 0);

    // Ids are the running number across kinds and lives.
    Enemy* elite = spawner->Create(EnemyId::Elite1);
    // Four spawns take the numbers 0 to 3. The first object had 0, then got 2 in its second life,
    // and the counter stands at the next free number, 4.
    EXPECT_EQ(first->Id(), "2");
    EXPECT_EQ(second->Id(), "1");
    EXPECT_EQ(elite->Id(), "3");
    EXPECT_EQ(spawner->idNumber, 4);
    // Three entries after four spawns: the dead enemy left the list, and its object entered again
    // with the new life.
    EXPECT_EQ(enemies->LstEnemies().size(), 3u);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(SpawnShelterTest, AGroupSendsEveryEnemyToAWallPointOfItsSide) {
    const struct {
        Side side;
        engine::Vector3 spawnAt;
    } cases[] = {{Side::Up, {0, 9}}, {Side::Down, {0, -9}}, {Side::Left, {-9, 0}}, {Side::Right, {9, 0}}};
    for (const auto& c : cases) {
        // Leaves the group added next as the sole choice, so the expected wall is known for each
        // side.
        spawner->_lstSpawnGroups.clear();
        AddGroup(c.side, c.spawnAt);
        const ShelterOutsidePoint* wall = outside[static_cast<int>(c.side)];
        // Repeated because the stand on the wall and the spot around the spawn point vary from
        // spawn to spawn.
        for (int i = 0; i < 20; ++i) {
            Enemy* e = spawner->Create(EnemyId::Zombie1);
            ASSERT_NE(e, nullptr);
            EXPECT_TRUE(OnSegment(e->TargetPosition(), wall->_pointA->position(), wall->_pointB->position()))
                << engine::EnumName(c.side);
            // Risen within one unit of the spawn point in x and y.
            const engine::Vector3 off = e->transform()->position() - c.spawnAt;
            EXPECT_LE(std::abs(off.x), 1.f);
            EXPECT_LE(std::abs(off.y), 1.f);
            EXPECT_EQ(off.z, 0.f);
        }
    }
}

TEST_F(SpawnShelterTest, AWallPointStandIsOnItsSegmentAtZeroDepth) {
    ShelterOutsidePoint* wall = outside[0];
    // The ends have different depths on purpose. Plain interpolation would give z = 3 - 4t, which
    // is zero just at t = 0.75, so a stand at depth zero elsewhere shows that the depth is
    // dropped.
    wall->_pointA->SetPosition({0, 0, 3});
    wall->_pointB->SetPosition({4, 2, -1});
    // Start values at the opposite ends, so the first sample replaces them. The x of the segment
    // runs from 0 to 4, hence p.x / 4 is the share of the way.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200; ++i) {
        const engine::Vector3 p = wall->GetPos();
        EXPECT_TRUE(OnSegment(p, {0, 0}, {4, 2})) << p.x << "," << p.y << "," << p.z;
        lowest = std::min(lowest, p.x / 4);
        highest = std::max(highest, p.x / 4);
    }
    // The stands must spread over nearly the whole segment, not gather at its middle or at one
    // end. With uniform draws, 200 samples would miss the lowest tenth with a chance of about
    // 7e-10.
    EXPECT_LT(lowest, 0.1f);
    EXPECT_GT(highest, 0.9f);
}

TEST_F(SpawnShelterTest, BadSceneOrDataGivesAnErrorLineAndNoEnemy) {
    struct Case {
        const char* name;
        // Captures the fixture, not the objects, so that spawner and shelter are looked up when
        // the step runs. The battlefield is rebuilt between building this table and running a
        // case.
        std::function<void()> arrange;
        std::vector<std::string> names;
        bool pooled;  // the enemy was taken and went straight back
    };
    const std::vector<Case> cases = {
        {"a name that is no kind", [] {}, {"Nobody"}, false},
        {"a name in the wrong case", [] {}, {"zombie1"}, false},
        {"an empty list", [] {}, {}, false},
        {"no spawn group", [this] { spawner->_lstSpawnGroups.clear(); }, {"Zombie1"}, false},
        {"a group without points",
         [this] { spawner->_lstSpawnGroups[0]->_lstSpawnPoints.clear(); },
         {"Zombie1"},
         false},
        {"a side without wall points",
         [this] { shelter->_lstTargetPointGroup[1]->_lstPoints.clear(); },
         {"Zombie1"},
         false},
        {"a shelter without that side",
         [this] { shelter->_lstTargetPointGroup.resize(1); },
         {"Zombie1"},
         false},
        {"a kind without a template", [] {}, {"Zombie2"}, false},
        {"a kind without a table row", [] {}, {"Boss2"}, true},
    };
    for (const Case& c : cases) {
        // The test framework has already run one SetUp, and it runs the last TearDown itself, so
        // this order keeps the pairs matched.
        TearDown();  // a fresh battlefield per case
        SetUp();
        // The group is on the Down side, which the two wall cases depend on: one empties entry 1
        // of the shelter's target groups, the other cuts the list down to entry 0.
        AddGroup(Side::Down, {0, -9});
        c.arrange();
        // Drops what the set-up logged, so that exactly one error line can be expected from the
        // spawn.
        log_.clear();
        EXPECT_EQ(spawner->RandomEnemy(c.names), nullptr) << c.name;
        EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1) << c.name;
        // A refused spawn uses up no number, so ids stay without gaps.
        EXPECT_EQ(spawner->idNumber, 0) << c.name;
        EXPECT_TRUE(enemies->LstEnemies().empty()) << c.name;
        if (c.pooled) {
            Orvik::ZunObjectPool<Enemy>* pool = spawner->GetPool(EnemyId::Boss2);
            // The missing row is noticed after the object has left the pool. It has to go back, or
            // each such refusal would lose one object.
            EXPECT_EQ(pool->FreeCount(), 1u) << c.name;
        }
    }
}

TEST_F(SpawnShelterTest, TheDaysScaleMultipliesTheTableStats) {
    AddGroup(Side::Up, {0, 9});
    scale->EnemyHpScale = 1.5f;
    scale->EnemySpeedScale = 1.5f;
    scale->EnemyDmgScale = 1.5f;
    const Enemy* e = spawner->Create(EnemyId::Zombie1);  // 100 hp, speed 50, damage 10
    EXPECT_DOUBLE_EQ(e->Stat()->MaxHP, 150);
    EXPECT_FLOAT_EQ(e->Stat()->Speed, 75);
    EXPECT_DOUBLE_EQ(e->Stat()->Damage, 15);
    // Without a scale in the scene the table stands.
    engine::Object::DestroyImmediate(scale->gameObject());
    const Enemy* plain = spawner->Create(EnemyId::Zombie1);
    EXPECT_DOUBLE_EQ(plain->Stat()->MaxHP, 100);
    EXPECT_FLOAT_EQ(plain->Stat()->Speed, 50);
    EXPECT_DOUBLE_EQ(plain->Stat()->Damage, 10);
}

TEST_F(SpawnShelterTest, ShelterSetupSetsHitPointsBarAndMakesItsLookOnce) {
    shelter->Setup(1, 500, 320);
    EXPECT_EQ(shelter->Id(), "Shelter");
    // The arguments are chapter, maximum and current hit points. The shelter stores the damage
    // taken, 500 - 320 = 180, and the bar shows 320 / 500 = 0.64.
    EXPECT_DOUBLE_EQ(shelter->DamageReceive(), 180);
    EXPECT_FLOAT_EQ(bar->_tranScale->localScale().x, 0.64f);
    ShelterRenderer* look = shelter->Renderer();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->transform()->parent(), shelter->transform());
    // The look also needs its way back to the shelter, which the set-up fills in.
    EXPECT_EQ(look->_shelter.Get(), shelter);
    EXPECT_EQ(look->transform()->localPosition(), engine::Vector3::zero());
    // A later set-up (another chapter too) keeps the look.
    shelter->Setup(2, 800, 800);
    EXPECT_EQ(shelter->Renderer(), look);
    EXPECT_FLOAT_EQ(bar->_tranScale->localScale().x, 1.f);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(SpawnShelterTest, AShelterWithoutATemplateForItsChapterHasNoLookAndStillTakesHits) {
    // Added to an empty object, so this test wires no bar to it. Set-up and hits have to cope with
    // that as well as with the missing look.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<Shelter>();
    bare->Setup(7, 100, 100);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No shelter template Chapter7"));
    EXPECT_EQ(bare->Renderer(), nullptr);
    DamageValue hit;
    hit.Value = 30;
    bare->TakeDamage(hit, {5, 5});
    EXPECT_DOUBLE_EQ(bare->GetRemainHp(), 70);
}

TEST_F(SpawnShelterTest, ShelterHitsCountTheirElementFactorAndTheBarFollows) {
    shelter->Setup(1, 200, 200);
    // The factor is a bonus added to 1: 20 * (1 + 0.5) = 30. Read as a plain multiplier it would
    // give 10.
    shelter->Stat()->DctTakeDamageElementFactor[DamageElement::Fire] = 0.5f;
    DamageValue hit;
    hit.Value = 20;
    hit.Element = DamageElement::Fire;
    shelter->TakeDamage(hit, {3, 0});  // the push is ignored
    EXPECT_DOUBLE_EQ(shelter->DamageReceive(), 30);
    EXPECT_EQ(shelter->transform()->position(), engine::Vector3::zero());
    // 200 - 30 = 170 hit points are left, and 170 / 200 = 0.85.
    EXPECT_FLOAT_EQ(bar->_tranScale->localScale().x, 0.85f);
    // A hit past the remaining hit points: not clamped, the bar hides.
    hit.Element = DamageElement::None;
    hit.Value = 500;
    shelter->TakeDamage(hit, {});
    EXPECT_DOUBLE_EQ(shelter->GetRemainHp(), -330);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    // Switching the bar on and off.
    shelter->EnableHealthBar(true);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    shelter->EnableHealthBar(false);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

}  // namespace
