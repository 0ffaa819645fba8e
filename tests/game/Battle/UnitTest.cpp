// Units: hit points and their ratio, the damage of a shot with crits and element factors, hits taken,
// finite values at extremes, and the attacker's targeting.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "BattleTestUnits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/Battle/AttackRadar.h"
#include "game/Battle/AttackerUnit.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/HealthBar.h"
#include "game/Battle/ShootPositionSimple.h"
#include "support/Headless.h"

using namespace Vantor;
using battletest::RecordingUnit;

namespace {

// Fills in the stat records of units by hand and checks the numbers they compute from them. The
// first fixture makes single units; the second adds a battle manager, a tower, a radar and a
// muzzle. An enemy reaches the tower through the radar: its collider is entered, FindTarget moves
// the tower into its attack state, and Shot turns the live entries into projectiles, which are
// recorded instead of launched. Most tests call these steps directly in that order, without
// running frames. kMax is the largest finite double, so a product that grows past it would become
// infinite.
constexpr double kMax = std::numeric_limits<double>::max();

class UnitTest : public testsupport::HeadlessTest {
  protected:
    // The name serves both as the object's name and as the unit's id. Init gives the unit a stat
    // record whose maximum is 0, so a unit counts as dead until a test sets MaxHP.
    RecordingUnit* MakeUnit(const char* name = "Unit") {
        auto* u = engine::GameObject::Create(name)->AddComponent<RecordingUnit>();
        u->Init(name);
        return u;
    }
};

TEST_F(UnitTest, HitPointsAreNotClampedAndResetStartsAnew) {
    RecordingUnit* u = MakeUnit();
    u->Stat()->MaxHP = 100;
    u->Stat()->HPFactor = 1.5f;
    EXPECT_DOUBLE_EQ(u->GetMaxHP(), 150);
    EXPECT_FLOAT_EQ(u->GetHpRatio(), 1.f);
    u->TakeDamage({nullptr, 60, DamageCritType::Normal, DamageElement::Phys}, {});
    EXPECT_DOUBLE_EQ(u->GetRemainHp(), 90);
    EXPECT_FLOAT_EQ(u->GetHpRatio(), 0.6f);
    // Damage adds up to 60 + 140 = 200 against a maximum of 150. The remainder keeps the overkill
    // as -50, while the ratio stops at 0.
    u->TakeDamage({nullptr, 140, DamageCritType::Critical, DamageElement::Phys}, {});
    EXPECT_DOUBLE_EQ(u->GetRemainHp(), -50);
    EXPECT_FALSE(u->IsAlive());
    EXPECT_FLOAT_EQ(u->GetHpRatio(), 0.f);
    ASSERT_EQ(u->numbers.size(), 2u);
    EXPECT_EQ(u->numbers[1].Crit, DamageCritType::Critical);
    // Init on a used unit replaces the stat record and clears the damage received, so stats set
    // before the call are lost and must be filled in again.
    u->Init("Again");
    EXPECT_EQ(u->Id(), "Again");
    EXPECT_DOUBLE_EQ(u->DamageReceive(), 0);
    EXPECT_DOUBLE_EQ(u->Stat()->MaxHP, 0);  // a new record
}

TEST_F(UnitTest, RatiosAndSpeedsStayNumbersAtZeroMaximums) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<RecordingUnit>();  // no stat record
    EXPECT_FALSE(bare->HasStat());
    EXPECT_FALSE(bare->IsAlive());
    EXPECT_FLOAT_EQ(bare->GetHpRatio(), 0.f);
    RecordingUnit* u = MakeUnit();
    EXPECT_FLOAT_EQ(u->GetHpRatio(), 0.f);  // maximum 0, nothing left
    // Negative damage leaves 0 - (-5) = 5 hit points, the way to get a living unit whose maximum
    // is still 0.
    u->TakeDamage({nullptr, -5, DamageCritType::Normal, DamageElement::None}, {});
    EXPECT_FLOAT_EQ(u->GetHpRatio(), 1.f);  // maximum 0 but alive: full, not a division by zero
    u->Stat()->Speed = 3;
    // A negative factor would give 3 * -0.5 = -1.5; the speed stops at 0, so a slowed unit can't
    // move backwards.
    u->Stat()->SpeedFactor = -0.5f;
    EXPECT_FLOAT_EQ(u->GetSpeed(), 0.f);
    u->Stat()->SpeedFactor = 0.5f;
    EXPECT_FLOAT_EQ(u->GetSpeed(), 1.5f);
}

TEST_F(UnitTest, ShotDamageWithCritsAndElementBonuses) {
    struct Case {
        const char* name;
        double damage;
        float factor;
        float fireBonus;
        float critRate, critRateAdd, critDamage;
        double roll;
        double value;
        DamageCritType crit;
    };
    // The value is damage * (factor + element bonus), times the crit damage on a crit, and rounded
    // last, with a half going up. For "crit before rounding", 12.5 * 1.5 = 18.75 gives 19, where
    // rounding first would start from 13 and reach 19.5. A crit needs a total chance above 0 and a
    // roll not above it, so a roll of 0 against no chance stays normal. The chances 0.25 and 0.5
    // are exact in binary, which keeps the equal case reliable.
    const Case cases[] = {
        {"plain", 10, 1, 0, 0, 0, 1.5f, 0.5, 10, DamageCritType::Normal},
        {"factor rounds up", 10, 1.25f, 0, 0, 0, 1.5f, 0.5, 13, DamageCritType::Normal},
        {"crit before rounding", 10, 1.25f, 0, 1, 0, 1.5f, 1.0, 19, DamageCritType::Critical},
        {"element bonus adds", 10, 1, 0.25f, 0, 0, 1.5f, 0.5, 13, DamageCritType::Normal},
        {"no chance, roll 0", 10, 1, 0, 0, 0, 2, 0.0, 10, DamageCritType::Normal},
        {"chance cancelled out", 10, 1, 0, -0.2f, 0.2f, 2, 0.0, 10, DamageCritType::Normal},
        {"roll equal to chance", 10, 1, 0, 0.25f, 0.25f, 2, 0.5, 20, DamageCritType::Critical},
        {"roll above chance", 10, 1, 0, 0.25f, 0.25f, 2, 0.51, 10, DamageCritType::Normal},
        {"bonus crit damage", 10, 1, 0, 1, 0, 1.5f, 1.0, 15, DamageCritType::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUnit* u = MakeUnit();
        u->Stat()->Damage = c.damage;
        u->Stat()->DamageFactor = c.factor;
        // Rows without a bonus leave the map without a Fire entry, so they also cover the lookup
        // of a missing element, which must add nothing.
        if (c.fireBonus != 0) u->Stat()->DctDamageElementFactor[DamageElement::Fire] = c.fireBonus;
        u->Stat()->CritRate = c.critRate;
        u->Stat()->CritRateAdd = c.critRateAdd;
        u->Stat()->CritDamage = c.critDamage;
        // The roll is set per row, so the outcome of a crit doesn't depend on chance.
        u->roll = c.roll;
        const DamageValue hit = u->GetDamageValue(DamageElement::Fire);
        EXPECT_DOUBLE_EQ(hit.Value, c.value);
        EXPECT_EQ(hit.Crit, c.crit);
        EXPECT_EQ(hit.Element, DamageElement::Fire);
        EXPECT_EQ(hit.By.Get(), u);
    }
}

TEST_F(UnitTest, HitsTakenCountTheElementTakeFactor) {
    struct Case {
        const char* name;
        DamageElement element;
        float takeFactor;
        double counted;
    };
    // The element's factor is added to the general one, not multiplied: 10 * (1 + 0.5) = 15, and
    // 10 * (0.5 + 0.5) = 10. Ice has no entry and adds 0, so a general factor of 0 lets nothing
    // through.
    const Case cases[] = {
        {"fire with fire factor", DamageElement::Fire, 1, 15},
        {"ice without entry", DamageElement::Ice, 1, 10},
        {"immune", DamageElement::Ice, 0, 0},
        {"fire, half taken", DamageElement::Fire, 0.5f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUnit* u = MakeUnit();
        u->Stat()->MaxHP = 100;
        u->Stat()->TakeDamageFactor = c.takeFactor;
        u->Stat()->DctTakeDamageElementFactor[DamageElement::Fire] = 0.5f;
        u->TakeDamage({nullptr, 10, DamageCritType::Normal, c.element}, {});
        EXPECT_DOUBLE_EQ(u->DamageReceive(), c.counted);
        ASSERT_EQ(u->numbers.size(), 1u);
        EXPECT_DOUBLE_EQ(u->numbers[0].Damage, c.counted);  // the number shows what was counted
    }
}

TEST_F(UnitTest, DamageStaysFiniteAtExtremes) {
    RecordingUnit* u = MakeUnit();
    u->Stat()->MaxHP = kMax;
    u->Stat()->HPFactor = 4;
    EXPECT_DOUBLE_EQ(u->GetMaxHP(), kMax);
    u->Stat()->Damage = kMax;
    u->Stat()->DamageFactor = 10;
    u->Stat()->CritRate = 1;
    u->Stat()->CritDamage = 10;
    const DamageValue hit = u->GetDamageValue(DamageElement::Phys);
    EXPECT_DOUBLE_EQ(hit.Value, kMax);
    // Both the single hit, kMax * 10, and the sum of two such hits would overflow. An infinite
    // total would make the remaining hit points infinite too, and could turn the ratio into NaN.
    u->Stat()->TakeDamageFactor = 10;
    u->TakeDamage(hit, {});
    u->TakeDamage(hit, {});
    EXPECT_TRUE(std::isfinite(u->DamageReceive()));
    EXPECT_TRUE(std::isfinite(u->GetRemainHp()));
    EXPECT_FALSE(std::isnan(u->GetHpRatio()));
    // A NaN factor must end as 0 damage, since NaN would otherwise spread into the target's total
    // and stay there.
    u->Stat()->DamageFactor = std::numeric_limits<float>::quiet_NaN();
    EXPECT_DOUBLE_EQ(u->GetDamageValue(DamageElement::Phys).Value, 0);
}

TEST_F(UnitTest, HealthBarHidesAtZeroAndScalesItsBar) {
    auto* bar = engine::GameObject::Create("HealthBar")->AddComponent<HealthBar>();
    auto* fill = engine::GameObject::Create("Fill")->transform();
    fill->SetLocalScale({1, 0.5f, 2});
    bar->_tranScale = fill;
    for (const float hidden : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN()}) {
        // The bar is shown first, so that finding it inactive proves this value hid it and not the
        // one before. NaN needs its own case because its comparisons with 0 are false.
        bar->Set(1);
        bar->Set(hidden);
        EXPECT_FALSE(bar->gameObject()->activeSelf());
    }
    // A positive ratio shows the bar again after it was hidden. Only x follows the ratio; the
    // different y and z reveal a scale that is overwritten as a whole.
    bar->Set(0.3f);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fill->localScale().x, 0.3f);
    EXPECT_FLOAT_EQ(fill->localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(fill->localScale().z, 2.f);
}

// An attacker that records what it would hand to its renderer, sound and projectiles.
class RecordingAttacker : public AttackerUnit {
  public:
    std::vector<ProjectileShot> shots;
    std::vector<Unit*> faced;
    std::vector<State> states;
    int sounds = 0;

  protected:
    // The overrides record and don't call the base class, so a shot needs no renderer, sound or
    // projectile object.
    void RendererChangeState(State s) override { states.push_back(s); }
    void RendererChangeShotTarget(Unit* enemy) override { faced.push_back(enemy); }
    void PlayShotSound() override { ++sounds; }
    void LaunchProjectile(const ProjectileShot& shot) override { shots.push_back(shot); }
};

class AttackerTest : public UnitTest {
  protected:
    // The base setup runs first, before objects are created. The radar and the muzzle are then
    // assigned to the tower by hand, and the muzzle sits at height 2 so that a shot's start can be
    // told from the tower's own position.
    void SetUp() override {
        UnitTest::SetUp();
        battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
        tower = engine::GameObject::Create("Tower")->AddComponent<RecordingAttacker>();
        tower->Init("Tower");
        tower->Stat()->Damage = 10;
        tower->Stat()->AttackSpeed = 1;
        radar = engine::GameObject::Create("Radar")->AddComponent<AttackRadar>();
        tower->_radar = radar;
        auto* muzzle = engine::GameObject::Create("Muzzle")->AddComponent<ShootPositionSimple>();
        muzzle->transform()->SetPosition({0, 2, 0});
        tower->_shootPosition = muzzle;
    }
    // An enemy-tagged unit with a collider, entered into the radar.
    RecordingUnit* Enemy(engine::Vector3 pos, double hp = 10) {
        RecordingUnit* e = MakeUnit("Zombie");
        e->gameObject()->SetTag("Enemy");
        e->transform()->SetPosition(pos);
        e->Stat()->MaxHP = hp;
        radar->OnTriggerEnter2D(e->gameObject()->AddComponent<engine::BoxCollider2D>());
        return e;
    }

    BattleManager* battle = nullptr;
    RecordingAttacker* tower = nullptr;
    AttackRadar* radar = nullptr;
};

TEST_F(AttackerTest, ShootsTheNearestLiveEnemiesUpToItsCount) {
    RecordingUnit* far = Enemy({5, 0, 0});
    // The dead enemy is the closest at 0.5, ahead of about 2.24 and 5, so picking by distance
    // alone would target it. The far one enters first, which shows that the order of entry doesn't
    // decide either.
    RecordingUnit* dead = Enemy({0.5f, 0, 0}, 0);
    RecordingUnit* near = Enemy({-2, -1, 0});
    tower->_projectileCount = 3;
    tower->_baseElement = DamageElement::Ice;
    tower->FindTarget();
    EXPECT_EQ(tower->GetState(), AttackerUnit::State::Attack);
    tower->Shot();
    ASSERT_EQ(tower->shots.size(), 2u);  // two live enemies for three projectiles
    EXPECT_EQ(tower->shots[0].Target, near);
    EXPECT_EQ(tower->shots[1].Target, far);
    // The tower turns once per attack, towards its first target, however many projectiles it
    // fires.
    EXPECT_EQ(tower->faced, (std::vector<Unit*>{near}));
    EXPECT_EQ(tower->GetDirectionFacing(), Direction::BackLeft);  // lower and to the left
    EXPECT_FLOAT_EQ(tower->shots[0].Start.y, 2.f);
    EXPECT_DOUBLE_EQ(tower->shots[0].Hit.Value, 10);
    EXPECT_EQ(tower->shots[0].Hit.Element, DamageElement::Ice);
    EXPECT_EQ(tower->sounds, 1);
    EXPECT_TRUE(tower->IsShot());
    (void)dead;
}

TEST_F(AttackerTest, AnAttackWithNoEnemyLeftFiresNothingButStillEnds) {
    RecordingUnit* e = Enemy({1, 1, 0});
    tower->FindTarget();
    // The enemy dies between the choice of the attack and the shot, so Shot has to look at its
    // targets again. The attack still counts as shot; otherwise the tower would be left waiting in
    // it.
    e->TakeDamage({nullptr, 100, DamageCritType::Normal, DamageElement::Phys}, {});
    tower->Shot();
    EXPECT_TRUE(tower->shots.empty());
    EXPECT_EQ(tower->sounds, 0);
    EXPECT_TRUE(tower->IsShot());
    // No live enemy: FindTarget leaves the unit idle; an exit removes the entry.
    tower->ChangeState(AttackerUnit::State::Idle);
    tower->FindTarget();
    EXPECT_EQ(tower->GetState(), AttackerUnit::State::Idle);
    radar->OnTriggerExit2D(e->GetComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(radar->LstTarget().empty());
}

TEST_F(AttackerTest, OutsideCombatTheCycleIsFrozen) {
    Enemy({1, 0, 0});
    ASSERT_FALSE(battle->InCombat());
    // A living enemy is in range all this time, so it is the missing combat alone that holds back
    // the timer, the state changes and the shots.
    Frames(300);
    EXPECT_FLOAT_EQ(tower->Timer(), 0.f);
    EXPECT_TRUE(tower->shots.empty());
    EXPECT_TRUE(tower->states.empty());
}

TEST_F(AttackerTest, RadarIgnoresUntaggedCollidersAndGoneEnemies) {
    auto* wall = engine::GameObject::Create("Wall");
    radar->OnTriggerEnter2D(wall->AddComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(radar->LstTarget().empty());
    RecordingUnit* e = Enemy({1, 0, 0});
    EXPECT_EQ(radar->LstTarget(), (std::vector<Unit*>{e}));
    // The test reports no exit for the destroyed enemy, so the radar itself must drop the entry
    // before a caller gets a dangling pointer.
    engine::Object::DestroyImmediate(e->gameObject());
    EXPECT_TRUE(radar->LstTarget().empty());
    EXPECT_FALSE(radar->HasTarget());
}

}  // namespace
