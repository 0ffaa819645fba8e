// Projectiles: flight by each mover, contacts and penetration, the repeating package to the area or the
// target, the end effects (explosion and child ring) once, the shared hit record, the pool, a kind
// without a template, the battlefield's templates, and a bullet meeting an enemy through the physics.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BattlefieldFixture.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/Audio/Scripts/AudioDataManager.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "game/Battle/Explosion.h"
#include "game/Battle/Projectile/Projectile.h"
#include "game/Battle/Projectile/ProjectileAttackArea.h"
#include "game/Battle/Projectile/ProjectileCycloneCannon.h"
#include "game/Battle/Projectile/ProjectileFireThrower.h"
#include "game/Battle/Projectile/ProjectileLightning.h"
#include "game/Battle/Projectile/ProjectileLightningLook.h"
#include "game/Battle/Projectile/ProjectileManager.h"
#include "game/Battle/Projectile/ProjectileMoveLiner.h"
#include "game/Battle/Projectile/ProjectileMoveLiner2.h"
#include "game/Battle/Projectile/ProjectileMoveParabol.h"
#include "game/Battle/Projectile/ProjectileMoveTele.h"
#include "game/Battle/Sound/ExplosionSound.h"
#include "game/Battle/Sound/ProjectileSound.h"
#include "game/Battle/VantorExplosionManager.h"
#include "game/Scenes/BattlefieldTemplates.h"
#include "game/Scenes/DefenderTemplates.h"

using namespace Vantor;

namespace {

// Bullet: contact x1, penetration 2. IceBullet: contact x2, no penetration limit, life 1 s.
// Mortar: no life limit, its explosion at the end. ThermoBomb: a ring of 4 Bullets, life 0.5 s.
// LightningStrike: neither explosion nor children, life 0.5 s, the instant package at the end.
// Cyclone: x1 four times a second to the area; Flamethrower: the same to the target alone.
// IceBall: three children of no kind. EMParticle: a MortarExplosion before the end (its template shifts it).
// DryIceBomb has no template.
constexpr const char* kConfigProjectile =
    "Id\tExplosionId\tTimeLife\tPenetration\tChildId\tChildCount\tKnockBack\tInstantDmg\tInstantBuffId\t"
    "InstantEffectId\tDPSDmg\tDPSBuffId\tDPSEffectId\tDPS\tDealDPS\tDealCol\tDealEnd\n"
    "Bullet\tNone\t2\t2\tNone\t0\t0\t1\tNone\tNone\t0\tNone\tNone\t1\tfalse\ttrue\tfalse\n"
    "IceBullet\tNone\t1\t0\tNone\t0\t0\t2\tNone\tNone\t0\tNone\tNone\t1\tfalse\ttrue\tfalse\n"
    "Mortar\tMortarExplosion\t0\t0\tNone\t0\t0\t1\tNone\tNone\t0\tNone\tNone\t1\tfalse\tfalse\tfalse\n"
    "ThermoBomb\tNone\t0.5\t0\tBullet\t4\t0\t1\tNone\tNone\t0\tNone\tNone\t1\tfalse\tfalse\tfalse\n"
    "LightningStrike\tNone\t0.5\t0\tNone\t0\t0\t1\tNone\tNone\t0\tNone\tNone\t1\tfalse\tfalse\ttrue\n"
    "Cyclone\tNone\t4\t0\tNone\t0\t0\t1\tNone\tNone\t1\tNone\tNone\t4\ttrue\tfalse\tfalse\n"
    "Flamethrower\tNone\t4\t0\tNone\t0\t0\t1\tNone\tNone\t1\tNone\tNone\t4\ttrue\tfalse\tfalse\n"
    "IceBall\tNone\t0.5\t0\tNone\t3\t0\t1\tNone\tNone\t0\tNone\tNone\t1\tfalse\tfalse\tfalse\n"
    "EMParticle\tMortarExplosion\t0.5\t0\tNone\t0\t0\t1\tNone\tNone\t0\tNone\tNone\t1\tfalse\tfalse\tfalse\n";

// The one explosion these tables know: it lives 1 s and deals its instant package once at x1, with
// no repeating package.
constexpr const char* kConfigExplosion =
    "Id\tLifeTime\tInstantDmg\tInstantBuffId\tInstantEffectId\tDPSDmg\tDPSBuffId\tDPSEffectId\tDPS\t"
    "DealInstant\tDealDPS\n"
    "MortarExplosion\t1\t1\tNone\tNone\t0\tNone\tNone\t1\ttrue\tfalse\n";

// An attacker without skills.
class Shooter : public Unit {
  public:
    // Does nothing, so the attacker never acts by itself in an update; it serves as the unit that
    // By() reports for a shot.
    void UpdateDt(float) override {}
};

// Templates are inactive objects listed in the resources, and Fire gives out working copies of
// them. Most tests drive a copy by hand, with Tick for time and Enter for contacts, so their
// numbers do not depend on frames or on the physics.
class ProjectileTest : public battlefield::BattlefieldTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the resources and the spawner used below belong to
        // it.
        battlefield::BattlefieldTest::SetUp();
        ConfigManager* config = ConfigManager::Instance();
        // Both tables are in the asset list before Init() runs, so that it finds them there.
        config->_lstAssets.push_back({"ConfigProjectile", kConfigProjectile});
        config->_lstAssets.push_back({"ConfigExplosion", kConfigExplosion});
        ConfigManager::Init();
        AddGroup(Side::Up, {0, 9});
        // The tag, the layer and the trigger box go on the enemy templates, so each enemy created
        // later carries them. Enter needs that box, and so does the test that goes through the
        // physics.
        for (const auto& ref : resources->_lstEnemyPrefabs) {
            engine::GameObject* go = ref.Get()->gameObject();
            go->SetTag("Enemy");
            go->SetLayer(8);
            go->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        }
        manager = engine::GameObject::Create("ProjectileManager")->AddComponent<ProjectileManager>();
        // Projectiles and explosions get a container each; Flying and Exploding find them by
        // walking its children.
        manager->_container = engine::GameObject::Create("Projectiles")->transform();
        explosions = engine::GameObject::Create("ExplosionManager")->AddComponent<VantorExplosionManager>();
        explosions->_container = engine::GameObject::Create("Explosions")->transform();
        auto* explosion = engine::GameObject::Create("MortarExplosion");
        // Switched off before the component is added, so the template itself does not start as a
        // live explosion.
        explosion->SetActive(false);
        explosion->AddComponent<Explosion>()->_id = ExplosionId::MortarExplosion;
        resources->_lstExplosionPrefabs.emplace_back(explosion->GetComponent<Explosion>());
        attacker = engine::GameObject::Create("Hero")->AddComponent<Shooter>();
        attacker->Init("Hero");
    }

    // An inactive template of the kind with mover M (none for void) and, for radius > 0, an area.
    template <class M>
    M* MakeTemplate(ProjectileId id, float areaRadius = 0) {
        auto* go = engine::GameObject::Create(engine::EnumName(id));
        // Inactive before any component is added: the template is there to be copied, not to fly.
        go->SetActive(false);
        auto* projectile = go->AddComponent<Projectile>();
        projectile->_id = id;
        M* mover = go->AddComponent<M>();
        // Projectile and mover point at each other. The mover is what the caller gets back, and
        // its _projectile leads on to the projectile when a test has to set fields there.
        mover->_projectile = projectile;
        projectile->_moveComp = mover;
        if (areaRadius > 0) {
            // Without this part _attackArea stays null, which is how a kind sends its packages to
            // the target instead of to an area.
            go->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
            auto* area = go->AddComponent<ProjectileAttackArea>();
            area->_projectile = projectile;
            projectile->_attackArea = area;
        }
        // Being in this list is what makes a kind fireable: for a kind that is missing here Fire
        // returns null.
        resources->_lstProjectilePrefabs.emplace_back(projectile);
        return mover;
    }

    Projectile* Fire(ProjectileId id, engine::Vector3 from, engine::Vector3 to, Unit* target = nullptr,
                     double value = 10) {
        // Every call builds its own hit, so shots do not affect each other. With the default value
        // of 10, a x1 package deals 10 and a x2 package 20.
        DamageValue hit;
        hit.Value = value;
        return manager->Fire(id, from, to, attacker, target, hit, HeroSkillId::None, false);
    }

    // A Zombie1 (100 hp) at `at`.
    Enemy* EnemyAt(engine::Vector3 at) {
        Enemy* e = spawner->Create(EnemyId::Zombie1);
        e->transform()->SetPosition(at);
        return e;
    }
    // Plays a contact by calling the area's trigger callback directly, so the enemy's position has
    // no say in it. The projectile must have an attack area, since the pointer is not checked.
    static void Enter(Projectile* projectile, Enemy* e) {
        projectile->_attackArea->OnTriggerEnter2D(e->GetComponent<engine::BoxCollider2D>());
    }
    // Runs n separate updates of dt, not one of n x dt. The difference matters at the end of a
    // flight: one update can mark a projectile as ended, and the next one lets it leave.
    static void Tick(Projectile* projectile, float dt, int n = 1) {
        for (int i = 0; i < n; ++i) projectile->UpdateDt(dt);
    }

    // The flying (active) projectiles of a kind.
    std::vector<Projectile*> Flying(ProjectileId id) const {
        std::vector<Projectile*> list;
        engine::Transform* c = manager->_container.Get();
        for (int i = 0; i < c->childCount(); ++i) {
            auto* p = c->GetChild(i)->gameObject()->GetComponent<Projectile>();
            // An ended projectile is switched off and kept for reuse, not destroyed, so the active
            // flag is what tells a flying one from a pooled one.
            if (p != nullptr && p->Id() == id && p->gameObject()->activeSelf()) list.push_back(p);
        }
        return list;
    }
    // The live explosions.
    std::vector<Explosion*> Exploding() const {
        std::vector<Explosion*> list;
        engine::Transform* c = explosions->_container.Get();
        for (int i = 0; i < c->childCount(); ++i) {
            auto* x = c->GetChild(i)->gameObject()->GetComponent<Explosion>();
            if (x != nullptr && x->IsInit()) list.push_back(x);
        }
        return list;
    }

    // ProjectileFieldTest destroys these two managers in its own set-up and points the fields at
    // the battlefield's instances.
    ProjectileManager* manager = nullptr;
    VantorExplosionManager* explosions = nullptr;
    Unit* attacker = nullptr;
};

// Compares x and y to within 0.001 and leaves z out. The text in `what` names the case when a
// check fails inside a loop.
void ExpectNear(engine::Vector3 got, engine::Vector3 want, const std::string& what = "") {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

TEST_F(ProjectileTest, WithoutALifeTimeAStraightMoverFliesUntilItArrivesThenExplodesThere) {
    // At speed 2 a tick of 0.25 s covers 0.5 units, so the aim point 3 units away is reached on
    // the sixth tick.
    MakeTemplate<ProjectileMoveLiner>(ProjectileId::Mortar)->_speed = 2;
    Projectile* p = Fire(ProjectileId::Mortar, {0, 0, 0}, {3, 0, 0});
    EXPECT_FLOAT_EQ(p->transform()->eulerAngles().z, 0.f);  // facing the aim point
    Tick(p, 0.25f, 5);                                      // 2.5 s of life: long past nothing
    ExpectNear(p->transform()->position(), {2.5f, 0, 0});
    EXPECT_EQ(p->GetState(), Projectile::State::Moving);
    Tick(p, 0.25f);  // lands on the aim point
    ExpectNear(p->transform()->position(), {3, 0, 0});
    // The tick that arrives only marks the end. The explosion and the return to the pool follow on
    // the next tick, which is why the field is still empty here.
    EXPECT_EQ(p->GetState(), Projectile::State::Remove);
    EXPECT_TRUE(Exploding().empty());
    Tick(p, 0.25f);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    const auto boom = Exploding();
    ASSERT_EQ(boom.size(), 1u);
    ExpectNear(boom[0]->transform()->position(), {3, 0, 0});
    // The explosion deals with the projectile's own record.
    EXPECT_EQ(boom[0]->SharedDamageValue(), p->SharedDamageValue());
}

TEST_F(ProjectileTest, PenetrationLimitsTheContactsAndEndsTheProjectile) {
    MakeTemplate<ProjectileMoveLiner2>(ProjectileId::Bullet, 0.25f);
    MakeTemplate<ProjectileMoveLiner2>(ProjectileId::IceBullet, 0.25f);
    struct Case {
        ProjectileId id;
        std::vector<double> damage;  // of three enemies entering in one tick
        // The state right after the three contacts, before any further update.
        Projectile::State after;
    };
    // Bullet is used up by its second contact, so the third enemy takes 0. IceBullet has no limit
    // and doubles the shared value at each contact: 10 becomes 20, then 40, then 80.
    for (const Case& c : {Case{ProjectileId::Bullet, {10, 10, 0}, Projectile::State::Remove},
                          Case{ProjectileId::IceBullet, {20, 40, 80}, Projectile::State::Moving}}) {
        Projectile* p = Fire(c.id, {0, 0, 0}, {0, 5, 0});
        std::vector<Enemy*> hit;
        for (int i = 0; i < 3; ++i) {
            hit.push_back(EnemyAt({0, 1, 0}));
            // All three enter without a tick in between, so the limit has to be counted at the
            // contact itself and not in the next update.
            Enter(p, hit.back());
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(hit[i]->DamageReceive(), c.damage[i]) << engine::EnumName(c.id) << i;
        EXPECT_EQ(p->GetState(), c.after) << engine::EnumName(c.id);
        // A fourth enemy before the next tick: only the unlimited one still hits.
        Enemy* late = EnemyAt({0, 1, 0});
        Enter(p, late);
        // The fourth doubling, 80 x 2 = 160. The damage received is more than the 100 hit points
        // of a Zombie1, so it is not cut off at its health.
        EXPECT_EQ(late->DamageReceive(), c.id == ProjectileId::IceBullet ? 160 : 0);
        // Bullet, already marked as ended, leaves on this tick. IceBullet has used 0.5 s of its 1
        // s and flies on.
        Tick(p, 0.5f);
        EXPECT_EQ(p->gameObject()->activeSelf(), c.id == ProjectileId::IceBullet);
    }
    // The unlimited one goes on until its life of 1 s ends it.
    Projectile* p = Flying(ProjectileId::IceBullet).at(0);
    Tick(p, 0.5f);
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

// With an empty sound database every sound asked for is named in a warning.
TEST_F(ProjectileTest, AProjectileSoundsAtItsLaunchAtEachContactThatDealsAndAtItsEndAndItsExplosionBooms) {
    // The null backend is chosen before the audio manager is created, so the test plays no real
    // sound.
    engine::Audio::UseNullBackend();
    Orvik::AudioDataManager::SetInstance(std::make_shared<Orvik::AudioDataManager>());
    engine::GameObject::Create("AudioManager")->AddComponent<Orvik::AudioManager>();
    // Counts log lines by their whole text, so the missing spaces around the name are part of the
    // match.
    const auto played = [this](const std::string& name) {
        int n = 0;
        for (const auto& l : log_) n += l.text == "Sound name" + name + "not found!";
        return n;
    };
    auto* bullet = MakeTemplate<ProjectileMoveLiner2>(ProjectileId::Bullet, 0.25f)->_projectile.Get();
    // The sound goes on the template before the first shot, so that the fired copy has it too.
    auto* sound = bullet->gameObject()->AddComponent<ProjectileSound>();
    sound->_start = SFXName::sfx_gun_shoot;
    sound->_hit = SFXName::sfx_bullet_hit;
    sound->_end = SFXName::sfx_small_explode;
    bullet->_sound = sound;
    Projectile* p = Fire(ProjectileId::Bullet, {0, 0, 0}, {0, 5, 0});
    EXPECT_EQ(played("sfx_gun_shoot"), 1);
    // Penetration 2: the third contact deals nothing and is silent.
    for (int i = 0; i < 3; ++i) Enter(p, EnemyAt({0, 1, 0}));
    EXPECT_EQ(played("sfx_bullet_hit"), 2);
    // The penetration is used up by now, but the end sound belongs to the update in which the
    // projectile leaves.
    EXPECT_EQ(played("sfx_small_explode"), 0);
    Tick(p, 0.25f);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(played("sfx_small_explode"), 1);

    // The explosion's sound is likewise put on its template before the first explosion is made
    // from it.
    Explosion* boom = resources->_lstExplosionPrefabs.at(0).Get()->GetComponent<Explosion>();
    auto* boomSound = boom->gameObject()->AddComponent<ExplosionSound>();
    boomSound->_sfx = SFXName::sfx_mortar_hit;
    boom->_sound = boomSound;
    MakeTemplate<ProjectileMoveLiner>(ProjectileId::Mortar)->_speed = 20;
    // At speed 20 the first tick covers up to 5 units and so arrives, the second explodes, and the
    // third shows that nothing booms again.
    Tick(Fire(ProjectileId::Mortar, {0, 0, 0}, {1, 0, 0}), 0.25f, 3);
    ASSERT_EQ(Exploding().size(), 1u);
    EXPECT_EQ(played("sfx_mortar_hit"), 1);
    // The database is set through a static call and would outlive this test, so it is taken out
    // again.
    Orvik::AudioDataManager::SetInstance(nullptr);
}

TEST_F(ProjectileTest, TheEndEffectsRunOnceOrNotAtAll) {
    // EMParticle explodes 0.25 s before its end, and the end explodes no more.
    MakeTemplate<ProjectileMoveTele>(ProjectileId::EMParticle)->_projectile.Get()->_explosionTimeGap = -0.25f;
    Projectile* early = Fire(ProjectileId::EMParticle, {0, 0, 0}, {1, 1, 0});
    Tick(early, 0.125f);
    EXPECT_TRUE(Exploding().empty());
    Tick(early, 0.125f);
    // Half of the 0.5 s life has passed: 0.5 - 0.25 = 0.25 s. The projectile flies on, and this
    // flag records that its explosion is done.
    EXPECT_TRUE(early->IsExplosed());
    EXPECT_EQ(Exploding().size(), 1u);
    Tick(early, 0.125f, 2);
    EXPECT_FALSE(early->gameObject()->activeSelf());
    EXPECT_EQ(Exploding().size(), 1u);
    // Tick updates the projectile alone, so the first explosion does not age here. A second one
    // would need a second object from the pool.
    EXPECT_EQ(explosions->Pool(ExplosionId::MortarExplosion)->TotalCount(), 1u);

    // No explosion id and no children: the end adds nothing to the field.
    MakeTemplate<ProjectileMoveTele>(ProjectileId::LightningStrike);
    Projectile* quiet = Fire(ProjectileId::LightningStrike, {0, 0, 0}, {1, 1, 0});
    Tick(quiet, 0.25f, 3);
    EXPECT_FALSE(quiet->gameObject()->activeSelf());
    EXPECT_EQ(explosions->Pool(ExplosionId::MortarExplosion)->TotalCount(), 1u);
    EXPECT_EQ(manager->Pool(ProjectileId::Bullet), nullptr);
    // No Bullet template exists in this test, so an attempt to fire one as a child would also have
    // left an error line.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(ProjectileTest, AChildRingOfFourAimsTwoUnitsEastNorthWestAndSouthEachWithItsOwnRecord) {
    MakeTemplate<ProjectileMoveLiner2>(ProjectileId::Bullet, 0.25f);
    MakeTemplate<ProjectileMoveTele>(ProjectileId::ThermoBomb);
    Projectile* bomb = Fire(ProjectileId::ThermoBomb, {0, 0, 0}, {1, 1, 0});
    // The life of 0.5 s ends on the second tick; the third shows that the ring is not fired again.
    Tick(bomb, 0.25f, 3);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    const auto children = Flying(ProjectileId::Bullet);
    ASSERT_EQ(children.size(), 4u);
    // The ring has a radius of 2 around the bomb's last position (1, 1) and steps by 90 degrees:
    // (1 + 2, 1), (1, 1 + 2), (1 - 2, 1), (1, 1 - 2). The comparison by index relies on the
    // container keeping the order of firing.
    const engine::Vector3 aims[] = {{3, 1, 0}, {1, 3, 0}, {-1, 1, 0}, {1, -1, 0}};
    for (size_t i = 0; i < 4; ++i) {
        // The bomb was fired from the origin, but its children start where it stands at its end.
        ExpectNear(children[i]->StartPos(), {1, 1, 0}, "start " + std::to_string(i));
        ExpectNear(children[i]->TargetPos(), aims[i], "aim " + std::to_string(i));
        EXPECT_EQ(children[i]->Target(), nullptr);
        EXPECT_EQ(children[i]->By(), attacker);
        // A contact writes its result back into the record, so a shared one would let the hits of
        // one child change the damage of the others.
        EXPECT_NE(children[i]->SharedDamageValue(), bomb->SharedDamageValue());
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(children[i]->SharedDamageValue(), children[j]->SharedDamageValue());
    }
}

TEST_F(ProjectileTest, ARingWithChildrenButNoKindFiresNothingWithAnErrorLine) {
    MakeTemplate<ProjectileMoveTele>(ProjectileId::IceBall);
    Projectile* p = Fire(ProjectileId::IceBall, {0, 0, 0}, {1, 1, 0});
    // The bad child entry does not hold the projectile back: it ends at its 0.5 s as usual.
    Tick(p, 0.25f, 2);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "ProjectileChildExplose: 3 children without a kind; none is fired"));
    // One line for the whole ring, not one for each of the three children.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
    EXPECT_EQ(manager->Pool(ProjectileId::None), nullptr);
}

TEST_F(ProjectileTest, AProjectileThatHasEndedHitsNoOneBeforeItLeaves) {
    // With no limit on contacts, the refusal below can come only from the ended state. At speed 10
    // a single tick covers up to 2.5 units, more than the 1 unit to the aim point.
    MakeTemplate<ProjectileMoveLiner>(ProjectileId::IceBullet, 0.25f)->_speed = 10;  // no penetration limit
    Projectile* p = Fire(ProjectileId::IceBullet, {0, 0, 0}, {0, 1, 0});
    Tick(p, 0.25f);  // arrived: ends at the next tick
    ASSERT_EQ(p->GetState(), Projectile::State::Remove);
    Enemy* e = EnemyAt({0, 1, 0});
    Enter(p, e);
    EXPECT_EQ(e->DamageReceive(), 0);
}

TEST_F(ProjectileTest, AnArcLandsOnTheAimPointAfterItsDurationAtItsHeightHalfWay) {
    auto* arc = MakeTemplate<ProjectileMoveParabol>(ProjectileId::Mortar);
    arc->_duration = 2;
    arc->_maxHeightY = 3;
    Projectile* p = Fire(ProjectileId::Mortar, {0, 0, 0}, {4, 2, 0});
    // Eight ticks make 1 s, half of the duration of 2 s. The expected values fit y = 2t + 4 x 3 x
    // t(1 - t), with t from 0 to 1: y is 3.828125 at t = 0.4375 and 4 at t = 0.5. That step rises
    // 0.171875 while x gains 0.25, which gives the angle checked below.
    Tick(p, 0.125f, 8);
    ExpectNear(p->transform()->position(), {2, 4, 0});  // 3 above the line's middle (2, 1)
    // Facing along the last step, from t = 0.4375 to 0.5.
    EXPECT_NEAR(p->transform()->eulerAngles().z, std::atan2(0.171875f, 0.25f) * 57.29578f, 1e-2f);
    // Fifteen ticks make 1.875 s, still short of the duration; the sixteenth reaches 2 s and
    // lands.
    Tick(p, 0.125f, 7);
    EXPECT_EQ(p->GetState(), Projectile::State::Moving);
    Tick(p, 0.125f);
    ExpectNear(p->transform()->position(), {4, 2, 0});
    EXPECT_EQ(p->GetState(), Projectile::State::Remove);
}

TEST_F(ProjectileTest, ASpiralWidensByItsGrowthRateHalfAsTallAsWideTurnedBy45Degrees) {
    auto* spiral = MakeTemplate<ProjectileCycloneCannon>(ProjectileId::Cyclone);
    spiral->_speed = 2;
    spiral->_growthRate = 0.5f;
    const float pi = 3.14159265f;
    struct Case {
        float angle;
        engine::Vector3 offset;  // from the aim point, for r = 0.5 x angle
    };
    // With r = 0.5 x angle the offsets fit x = r(cos a - sin a) and y = r(cos a + sin a) / 2. At
    // pi/4 x cancels out, at 3 pi/4 y does, and a full turn gives r = pi and the offset (3.14,
    // 1.57).
    for (const Case& c : {Case{pi / 4, {0, 0.5f * (0.5f * pi / 4) * std::sqrt(2.f), 0}},
                          Case{3 * pi / 4, {-(0.5f * 3 * pi / 4) * std::sqrt(2.f), 0, 0}},
                          Case{2 * pi, {0.5f * 2 * pi, 0.5f * 0.5f * 2 * pi, 0}}}) {
        // Fired at its own aim point: the first tick arrives and the spiral begins.
        Projectile* p = Fire(ProjectileId::Cyclone, {1, 2, 0}, {1, 2, 0});
        Tick(p, 0.001f);
        const auto* mover = static_cast<ProjectileCycloneCannon*>(p->MoveComp());
        ASSERT_EQ(mover->GetState(), ProjectileCycloneCannon::State::MoveSpiral);
        // The arriving tick adds nothing to the angle, so the ten ticks below account for the
        // whole turn.
        EXPECT_EQ(mover->Angle(), 0.f);
        // Ten equal steps add up to c.angle. The longest case, a full turn, takes 3.14 s and fits
        // into Cyclone's life of 4 s.
        Tick(p, c.angle / 2 / 10, 10);  // 2 radians a second
        ExpectNear(p->transform()->position() - engine::Vector3{1, 2, 0}, c.offset, std::to_string(c.angle));
        // Ends this shot so that the next case starts its own spiral at angle 0.
        p->Remove();
    }
}

TEST_F(ProjectileTest, AFlameSweeps30DegreesBackAndForthAroundTheAimDirection) {
    auto* flame = MakeTemplate<ProjectileFireThrower>(ProjectileId::Flamethrower);
    flame->_rotateSpeed = 20;
    Projectile* p = Fire(ProjectileId::Flamethrower, {0, 0, 0}, {0, 3, 0});
    EXPECT_NEAR(p->transform()->eulerAngles().z, 90.f, 1e-3f);
    float lo = 90, hi = 90;
    std::vector<float> turns;  // where the sweep changes its way
    float last = 90, way = 0;
    // Each tick turns by 1 degree, so the limits fall on whole ticks. The way is 15 up, 30 down
    // and 15 up again, 60 degrees in 3 s.
    for (int i = 0; i < 60; ++i) {  // 3 s at 20 degrees a second: 90, 105, 75, 90
        Tick(p, 0.05f);
        const float z = p->transform()->eulerAngles().z;
        lo = std::min(lo, z);
        hi = std::max(hi, z);
        // An unchanged angle keeps the former direction, so a pause at a limit would not count as
        // a turn.
        const float now = z > last ? 1.f : z < last ? -1.f : way;
        // A way of 0 means that no movement has been seen yet, so the first step is not taken for
        // a turn. The angle stored is the one before the change, which is the limit itself.
        if (way != 0 && now != way) turns.push_back(last);
        way = now;
        last = z;
    }
    EXPECT_NEAR(lo, 75.f, 1e-3f);
    EXPECT_NEAR(hi, 105.f, 1e-3f);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_NEAR(turns[0], 105.f, 1e-3f);
    EXPECT_NEAR(turns[1], 75.f, 1e-3f);
}

TEST_F(ProjectileTest, TheRepeatingPackageGoesToTheAreaOrWithoutOneToTheTarget) {
    MakeTemplate<ProjectileMoveTele>(ProjectileId::Cyclone, 0.6f);
    MakeTemplate<ProjectileFireThrower>(ProjectileId::Flamethrower);
    struct Case {
        ProjectileId id;
        double inside, target;  // after 1 s at 4 ticks a second
    };
    for (const Case& c : {Case{ProjectileId::Cyclone, 40, 0}, Case{ProjectileId::Flamethrower, 0, 40}}) {
        Enemy* target = EnemyAt({3, 0, 0});
        Enemy* inside = EnemyAt({0, 1, 0});
        Projectile* p = Fire(c.id, {0, 0, 0}, {0, 1, 0}, target);
        // Flamethrower has no area here, so Enter must be skipped for it. For Cyclone the contact
        // deals nothing by itself and only puts the enemy into the area.
        if (p->_attackArea) Enter(p, inside);
        Tick(p, 0.125f);
        // At 4 packages a second the first is due after 0.25 s, so nobody has been hit at 0.125 s.
        EXPECT_EQ(inside->DamageReceive() + target->DamageReceive(), 0) << engine::EnumName(c.id);
        // Eight ticks make 1 s and four packages. Each is x1 and leaves the value at 10, so the
        // sum is 4 x 10 = 40.
        Tick(p, 0.125f, 7);
        EXPECT_EQ(inside->DamageReceive(), c.inside) << engine::EnumName(c.id);
        EXPECT_EQ(target->DamageReceive(), c.target) << engine::EnumName(c.id);
        p->Remove();
    }
    // A target that died takes nothing more.
    Enemy* target = EnemyAt({3, 0, 0});
    // A value of 100 lets the first package, at 0.25 s, kill a Zombie1 outright.
    Projectile* p = Fire(ProjectileId::Flamethrower, {0, 0, 0}, {3, 0, 0}, target, 100);
    Tick(p, 0.25f);
    EXPECT_FALSE(target->IsAlive());
    const double dealt = target->DamageReceive();
    // Three more packages fall due in this time, and the dead target must take none of them.
    Tick(p, 0.25f, 3);
    EXPECT_EQ(target->DamageReceive(), dealt);
}

TEST_F(ProjectileTest, EveryApplicationStartsFromTheValueTheLastOneLeft) {
    MakeTemplate<ProjectileMoveTele>(ProjectileId::IceBullet, 0.25f);  // x2 on contact
    Projectile* p = Fire(ProjectileId::IceBullet, {0, 0, 0}, {0, 1, 0});
    Enemy* a = EnemyAt({0, 1, 0});
    Enemy* b = EnemyAt({0, 1, 0});
    Enter(p, a);
    Enter(p, b);
    EXPECT_EQ(a->DamageReceive(), 20);
    EXPECT_EQ(b->DamageReceive(), 40);
    // The record keeps the last value dealt, not the 10 it was fired with. A third contact would
    // start from 40 and deal 80.
    EXPECT_EQ(p->SharedDamageValue()->Value, 40);
}

TEST_F(ProjectileTest, TheEndPackageGoesToTheAreaOrWithoutOneToTheTarget) {
    MakeTemplate<ProjectileMoveTele>(ProjectileId::LightningStrike, 0.4f);
    Enemy* target = EnemyAt({3, 0, 0});
    Enemy* inside = EnemyAt({1, 1, 0});
    Projectile* p = Fire(ProjectileId::LightningStrike, {0, 0, 0}, {1, 1, 0}, target);
    // The contact only registers the enemy in the area; this kind deals nothing until its end.
    Enter(p, inside);
    Tick(p, 0.25f);
    EXPECT_EQ(inside->DamageReceive(), 0);
    // This tick completes the 0.5 s. The package needs the area's list, which is empty once a
    // projectile is back in its pool, so it has to be dealt before the list is cleared.
    Tick(p, 0.25f);
    EXPECT_EQ(inside->DamageReceive(), 10);
    EXPECT_EQ(target->DamageReceive(), 0);
}

TEST_F(ProjectileTest, AnEndedProjectileGoesBackToItsPoolAndFliesAnewFromIt) {
    MakeTemplate<ProjectileMoveLiner2>(ProjectileId::Bullet, 0.25f)->_speed = 4;
    Projectile* first = Fire(ProjectileId::Bullet, {0, 0, 0}, {0, 5, 0});
    // Taken during the first life, to compare with the raw pointer later: the object is reused, so
    // `first` stays equal to the new projectile while this reference must not lead to it.
    const engine::Ref<Projectile> oldLife = first;
    Enemy* e1 = EnemyAt({0, 1, 0});
    Enemy* e2 = EnemyAt({0, 1, 0});
    // Two contacts use up Bullet's penetration, so the next tick sends it back to the pool.
    Enter(first, e1);
    Enter(first, e2);
    Tick(first, 0.1f);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->GetState(), Projectile::State::Setup);
    EXPECT_TRUE(first->_attackArea->LstTarget().empty());
    EXPECT_EQ(manager->Pool(ProjectileId::Bullet)->FreeCount(), 1u);
    // A second end call finds it in the pool already: nothing happens twice.
    first->Remove();
    EXPECT_EQ(manager->Pool(ProjectileId::Bullet)->FreeCount(), 1u);

    Projectile* second = Fire(ProjectileId::Bullet, {1, 0, 0}, {1, -5, 0});
    EXPECT_EQ(second, first);
    EXPECT_EQ(oldLife.Get(), nullptr);  // the earlier life reads as gone
    EXPECT_EQ(manager->Pool(ProjectileId::Bullet)->TotalCount(), 1u);
    EXPECT_EQ(second->GetState(), Projectile::State::Moving);
    // The count starts again; left at 2, it would make the new flight end without a hit.
    EXPECT_EQ(second->PenetrationCount(), 0);
    EXPECT_FLOAT_EQ(second->Time(), 0.f);
    EXPECT_TRUE(second->_attackArea->LstTarget().empty());
    // Its mover and area follow the new life: it flies down and hits again.
    Tick(second, 0.25f);
    // Speed 4 for 0.25 s is 1 unit, straight down from (1, 0) towards the new aim point.
    ExpectNear(second->transform()->position(), {1, -1, 0});
    Enemy* e3 = EnemyAt({1, -1, 0});
    Enter(second, e3);
    EXPECT_EQ(e3->DamageReceive(), 10);
}

TEST_F(ProjectileTest, AKindWithoutATemplateFiresNothingWithOneErrorLine) {
    EXPECT_EQ(Fire(ProjectileId::DryIceBomb, {0, 0, 0}, {1, 0, 0}), nullptr);
    // The same kind is asked for twice to show that it is reported once, not at every shot.
    EXPECT_EQ(Fire(ProjectileId::DryIceBomb, {0, 0, 0}, {1, 0, 0}), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "ProjectileManager: no Projectile template for DryIceBomb; none is fired"));
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
    // A failed shot leaves no empty pool behind.
    EXPECT_EQ(manager->Pool(ProjectileId::DryIceBomb), nullptr);
}

TEST_F(ProjectileTest, TheBeamLookStretchesTheBoltBetweenItsEnds) {
    auto* beam = MakeTemplate<ProjectileLightning>(ProjectileId::LightningDischarge);
    engine::GameObject* go = beam->gameObject();
    // The two ends and the bolt are children of the template, so a copy can have its own and does
    // not move those of the template.
    beam->_objStart = engine::GameObject::Create("Start", go->transform())->transform();
    beam->_objEnd = engine::GameObject::Create("End", go->transform())->transform();
    auto* look = go->AddComponent<ProjectileLightningLook>();
    // The look reads the same two ends that the beam holds, so both work on one pair of points.
    look->_objStart = beam->_objStart;
    look->_objEnd = beam->_objEnd;
    look->_bolt = engine::GameObject::Create("Bolt", go->transform())->transform();
    Projectile* p = Fire(ProjectileId::LightningDischarge, {1, 1, 0}, {4, 5, 0});
    // Taken from the fired copy; `look` still belongs to the template.
    auto* copy = p->GetComponent<ProjectileLightningLook>();
    copy->Refresh();
    engine::Transform* bolt = copy->_bolt.Get();
    // The bolt sits in the middle, ((1 + 4) / 2, (1 + 5) / 2), and turns along the difference (3,
    // 4). Its x scale is the distance, 5.
    ExpectNear(bolt->position(), {2.5f, 3, 0});
    EXPECT_NEAR(bolt->eulerAngles().z, std::atan2(4.f, 3.f) * 57.29578f, 1e-3f);
    EXPECT_NEAR(bolt->localScale().x, 5.f, 1e-4f);
}

// The battlefield's own templates and managers.
class ProjectileFieldTest : public ProjectileTest {
  protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        // The hand-made templates go first, so what the tests below find comes from
        // BuildProjectileField.
        resources->_lstProjectilePrefabs.clear();
        resources->_lstExplosionPrefabs.clear();
        field = engine::GameObject::Create("Battlefield");
        // The fixture's managers are destroyed at once, before the field is built, so that
        // Instance() below gives the battlefield's own.
        engine::Object::DestroyImmediate(manager->gameObject());
        engine::Object::DestroyImmediate(explosions->gameObject());
        BuildProjectileField(field);
        manager = ProjectileManager::Instance();
        explosions = VantorExplosionManager::Instance();
    }
    engine::GameObject* field = nullptr;
};

TEST_F(ProjectileFieldTest, EveryKindHasATemplateOnce) {
    for (const auto& entry : engine::EnumEntries<ProjectileId>()) {
        if (entry.value == ProjectileId::None) continue;
        // The cast also checks that the template has the right type. The ASSERT that follows stops
        // the test before a null pointer is used.
        auto* p = dynamic_cast<Projectile*>(resources->GetProjectilePrefab(entry.value));
        ASSERT_NE(p, nullptr) << entry.name;
        EXPECT_EQ(p->Id(), entry.value);
        EXPECT_NE(p->MoveComp(), nullptr) << entry.name;
    }
    for (const auto& entry : engine::EnumEntries<ExplosionId>()) {
        if (entry.value == ExplosionId::None) continue;
        auto* x = dynamic_cast<Explosion*>(resources->GetExplosionPrefab(entry.value));
        ASSERT_NE(x, nullptr) << entry.name;
        EXPECT_GT(x->_startTime, 0.f);
    }
    const size_t projectiles = resources->_lstProjectilePrefabs.size();
    const size_t explosionKinds = resources->_lstExplosionPrefabs.size();
    // Building a second battlefield must add no templates, or each kind would be listed twice.
    BuildProjectileField(engine::GameObject::Create("Battlefield2"));
    EXPECT_EQ(resources->_lstProjectilePrefabs.size(), projectiles);
    EXPECT_EQ(resources->_lstExplosionPrefabs.size(), explosionKinds);
}

TEST_F(ProjectileFieldTest, AFiredBulletMeetsAnEnemyThroughThePhysics) {
    Enemy* e = EnemyAt({0, 3, 0});
    // The aim is the enemy's position at the moment of firing; no target is passed, so damage can
    // come only from a contact.
    Projectile* p = Fire(ProjectileId::Bullet, {0, 0, 0}, e->transform()->position());
    ASSERT_NE(p, nullptr);
    // At most 120 steps of 1/60 s, which is Bullet's whole life of 2 s; the loop stops at the
    // first damage.
    for (int i = 0; i < 120 && e->DamageReceive() == 0; ++i) {
        p->UpdateDt(1.f / 60);
        // The frame comes after the move, so the physics sees the new position and reports the
        // contact that Enter stands in for elsewhere.
        Frames(1);
    }
    EXPECT_EQ(e->DamageReceive(), 10);
    // The hit must come near the enemy at y = 3, not after the bullet has flown well past it.
    EXPECT_LT(p->transform()->position().y, 3.5f);
}

}  // namespace
