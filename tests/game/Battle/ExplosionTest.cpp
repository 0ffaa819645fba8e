// Explosions: the start delay before the instant package, the repeating package over a life, the area's
// contacts, dead enemies skipped, the return to the pool, and range upgrades by hero skills.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattlefieldFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/Battle/Explosion.h"
#include "game/Battle/VantorExplosionManager.h"

using namespace Vantor;

namespace {

// Mortar: instant only (x2). ThermoBomb: repeating only (x1, 4 a second). LightningStrike: both (x1).
// Bullet: instant, with a life shorter than the start delay. IceBall: instant; its template starts at 0.
constexpr const char* kConfigExplosion =
    "Id\tLifeTime\tInstantDmg\tInstantBuffId\tInstantEffectId\tDPSDmg\tDPSBuffId\tDPSEffectId\tDPS\t"
    "DealInstant\tDealDPS\n"
    "MortarExplosion\t1\t2\tNone\tNone\t0\tNone\tNone\t1\ttrue\tfalse\n"
    "ThermoBombExplosion\t1\t0\tNone\tNone\t1\tNone\tNone\t4\tfalse\ttrue\n"
    "LightningStrikeExplosion\t1\t1\tNone\tNone\t1\tNone\tNone\t4\ttrue\ttrue\n"
    "BulletExplosion\t0.05\t1\tNone\tNone\t0\tNone\tNone\t1\ttrue\tfalse\n"
    "IceBallExplosion\t1\t1\tNone\tNone\t0\tNone\tNone\t1\ttrue\tfalse\n";

// Each hero skill it is given widens the explosion by half and adds 0.5 to the instant factor.
class UpgradedExplosion : public Explosion {
  protected:
    void ApplyHeroSkill(HeroSkill&) override {
        SetRange(Range() * 1.5f);
        InstantDamage().DamageFactor += 0.5f;
    }
};

// An attacker holding `skills` hero skills of SkillGun (stand-ins: only their number is read).
class SkilledUnit : public Unit {
  public:
    void UpdateDt(float) override {}
    std::vector<HeroSkill*> GetLstHeroSkill(HeroSkillId id) override {
        std::vector<HeroSkill*> list;
        if (id != HeroSkillId::SkillGun) return list;
        for (int i = 0; i < skills; ++i) list.push_back(reinterpret_cast<HeroSkill*>(&slots[i]));
        return list;
    }
    int skills = 0;
    long slots[4] = {};
};

class ExplosionTest : public battlefield::BattlefieldTest {
  protected:
    void SetUp() override {
        battlefield::BattlefieldTest::SetUp();
        ConfigManager* config = ConfigManager::Instance();
        config->_lstAssets.push_back({"ConfigExplosion", kConfigExplosion});
        ConfigManager::Init();
        AddGroup(Side::Up, {0, 9});
        for (const auto& ref : resources->_lstEnemyPrefabs) {
            engine::GameObject* go = ref.Get()->gameObject();
            go->SetTag("Enemy");
            go->AddComponent<engine::BoxCollider2D>();
        }
        for (ExplosionId id : {ExplosionId::MortarExplosion, ExplosionId::ThermoBombExplosion,
                               ExplosionId::LightningStrikeExplosion, ExplosionId::BulletExplosion})
            MakeTemplate<Explosion>(id);
        MakeTemplate<Explosion>(ExplosionId::IceBallExplosion)->_startTime = 0;
        auto* go = engine::GameObject::Create("ExplosionManager");
        manager = go->AddComponent<VantorExplosionManager>();
        manager->_container = engine::GameObject::Create("Explosions")->transform();
        attacker = engine::GameObject::Create("Hero")->AddComponent<SkilledUnit>();
        attacker->Init("Hero");
    }

    template <class T>
    T* MakeTemplate(ExplosionId id) {
        auto* go = engine::GameObject::Create(engine::EnumName(id));
        go->SetActive(false);
        T* explosion = go->AddComponent<T>();
        explosion->_id = id;
        resources->_lstExplosionPrefabs.emplace_back(explosion);
        return explosion;
    }

    // A hit record of 10 points, shared with the explosion.
    static std::shared_ptr<DamageValue> Record(double value = 10) {
        auto record = std::make_shared<DamageValue>();
        record->Value = value;
        return record;
    }

    Explosion* Create(ExplosionId id, std::shared_ptr<DamageValue> record = Record(),
                      HeroSkillId skill = HeroSkillId::None) {
        return manager->CreateExplosion(id, {0, 0, 0}, attacker, nullptr, std::move(record), skill);
    }

    // A Zombie1 (100 hp) entered into the explosion's area.
    Enemy* Inside(Explosion* explosion) {
        Enemy* e = spawner->Create(EnemyId::Zombie1);
        explosion->OnTriggerEnter2D(e->GetComponent<engine::BoxCollider2D>());
        return e;
    }

    // Ticks of `dt` until the explosion is back in its pool (or `maxTicks` ran); the ticks run.
    static int TickToEnd(Explosion* explosion, float dt, int maxTicks = 10000) {
        int n = 0;
        while (explosion->IsInit() && n < maxTicks) {
            explosion->UpdateDt(dt);
            ++n;
        }
        return n;
    }

    VantorExplosionManager* manager = nullptr;
    SkilledUnit* attacker = nullptr;
};

TEST_F(ExplosionTest, TheInstantPackageLandsOnceInTheTickItsDelayRunsOutEachEnemyFromTheLastValue) {
    auto record = Record();
    Explosion* explosion = Create(ExplosionId::MortarExplosion, record);
    Enemy* first = Inside(explosion);
    Enemy* second = Inside(explosion);

    for (int i = 0; i < 3; ++i) explosion->UpdateDt(0.03f);  // 0.09 s: the 0.1 s delay is not over
    EXPECT_EQ(first->DamageReceive(), 0);
    explosion->UpdateDt(0.03f);
    // The shared record is doubled for each enemy in turn: 10 -> 20 -> 40.
    EXPECT_EQ(first->DamageReceive(), 20);
    EXPECT_EQ(second->DamageReceive(), 40);
    EXPECT_EQ(record->Value, 40);
    TickToEnd(explosion, 0.03f);
    EXPECT_EQ(first->DamageReceive(), 20);
    EXPECT_EQ(second->DamageReceive(), 40);
}

TEST_F(ExplosionTest, NoInstantPackageWithoutADelayOrWhenTheLifeEndsFirst) {
    struct Case {
        ExplosionId id;
        float dt;
        int ticks;  // until it is back in its pool
    };
    for (const Case& c :
         {Case{ExplosionId::IceBallExplosion, 0.25f, 4}, Case{ExplosionId::BulletExplosion, 0.03f, 2}}) {
        Explosion* explosion = Create(c.id);
        Enemy* e = Inside(explosion);
        EXPECT_EQ(TickToEnd(explosion, c.dt), c.ticks) << engine::EnumName(c.id);
        EXPECT_EQ(e->DamageReceive(), 0) << engine::EnumName(c.id);
    }
    // The authored start time of 0 is reported once, when the kind is first used.
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "VantorExplosionManager: the start time of IceBallExplosion is "
                       "0 or less; its instant damage is never dealt"));
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
}

TEST_F(ExplosionTest, TheRepeatingPackageLandsAtItsPaceForItsLifeOnly) {
    struct Case {
        float dt;
        int hits;  // DPS 4 over a life of 1 s
    };
    for (const Case& c : {Case{0.25f, 4}, Case{0.125f, 4}, Case{0.3f, 4}, Case{0.6f, 2}}) {
        Explosion* explosion = Create(ExplosionId::ThermoBombExplosion);
        Enemy* e = Inside(explosion);
        TickToEnd(explosion, c.dt);
        EXPECT_EQ(e->DamageReceive(), 10 * c.hits) << c.dt;
    }
}

TEST_F(ExplosionTest, AnEnemyWalkingInAfterTheInstantPackageStillTakesTheRepeatingOne) {
    Explosion* explosion = Create(ExplosionId::LightningStrikeExplosion);
    Enemy* early = Inside(explosion);
    explosion->UpdateDt(0.25f);  // instant and the first repeat
    EXPECT_EQ(early->DamageReceive(), 20);
    Enemy* late = Inside(explosion);
    TickToEnd(explosion, 0.25f);
    EXPECT_EQ(early->DamageReceive(), 50);
    EXPECT_EQ(late->DamageReceive(), 30);
}

TEST_F(ExplosionTest, TheAreaKeepsTaggedEnemiesInOrderOfEntryAndSkipsTheDead) {
    Explosion* explosion = Create(ExplosionId::ThermoBombExplosion);
    Enemy* a = Inside(explosion);
    Enemy* b = Inside(explosion);
    Enemy* c = Inside(explosion);
    auto* wall = engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider2D>();
    explosion->OnTriggerEnter2D(wall);
    explosion->OnTriggerEnter2D(nullptr);
    EXPECT_EQ(explosion->LstTarget(), (std::vector<Enemy*>{a, b, c}));

    explosion->OnTriggerExit2D(a->GetComponent<engine::BoxCollider2D>());
    explosion->OnTriggerExit2D(wall);
    EXPECT_EQ(explosion->LstTarget(), (std::vector<Enemy*>{b, c}));

    battlefield::BattlefieldTest::Hit(b, 100);  // dead, still inside
    ASSERT_FALSE(b->IsAlive());
    explosion->UpdateDt(0.25f);
    EXPECT_EQ(explosion->LstTarget(), (std::vector<Enemy*>{b, c}));
    EXPECT_EQ(a->DamageReceive(), 0);
    EXPECT_EQ(b->DamageReceive(), 100);
    EXPECT_EQ(c->DamageReceive(), 10);
}

TEST_F(ExplosionTest, ItDealsNothingWithoutEnemiesOrRecordAndGoesBackToItsPoolForTheNextLife) {
    Explosion* explosion = Create(ExplosionId::LightningStrikeExplosion, nullptr);
    Enemy* e = Inside(explosion);
    EXPECT_EQ(TickToEnd(explosion, 0.25f), 4);
    EXPECT_EQ(e->DamageReceive(), 0);
    EXPECT_FALSE(explosion->gameObject()->activeSelf());
    EXPECT_EQ(explosion->transform()->parent(), manager->_container.Get());
    Orvik::ZunObjectPool<Explosion>* pool = manager->Pool(ExplosionId::LightningStrikeExplosion);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->FreeCount(), 1u);
    explosion->UpdateDt(0.25f);  // no longer running
    EXPECT_EQ(pool->FreeCount(), 1u);

    // The same object starts anew: young, with an empty area, and dealing to no one without enemies.
    Explosion* again = Create(ExplosionId::LightningStrikeExplosion);
    EXPECT_EQ(again, explosion);
    EXPECT_EQ(pool->TotalCount(), 1u);
    EXPECT_EQ(again->Time(), 0);
    EXPECT_TRUE(again->LstTarget().empty());
    EXPECT_EQ(TickToEnd(again, 0.25f), 4);
    EXPECT_EQ(e->DamageReceive(), 0);
    EXPECT_EQ(pool->FreeCount(), 1u);
}

TEST_F(ExplosionTest, AKindWithoutTemplateMakesNothingAndSaysSoOnce) {
    resources->_lstExplosionPrefabs.clear();
    EXPECT_EQ(Create(ExplosionId::MortarExplosion), nullptr);
    EXPECT_EQ(Create(ExplosionId::MortarExplosion), nullptr);
    EXPECT_EQ(manager->Pool(ExplosionId::MortarExplosion), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "VantorExplosionManager: no Explosion template for MortarExplosion; none is made"));
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
}

TEST_F(ExplosionTest, EachSkillOfTheAttackerWidensTheExplosionAndItsArea) {
    resources->_lstExplosionPrefabs.clear();
    MakeTemplate<UpgradedExplosion>(ExplosionId::MortarExplosion);
    struct Case {
        int skills;
        HeroSkillId skill;
        float scale;
        float instantFactor;
    };
    for (const Case& c : {Case{0, HeroSkillId::SkillGun, 1, 2}, Case{1, HeroSkillId::SkillGun, 1.5f, 2.5f},
                          Case{2, HeroSkillId::SkillGun, 2.25f, 3}, Case{2, HeroSkillId::None, 1, 2}}) {
        attacker->skills = c.skills;
        // From the pool: each life starts again at range 1 and the table's factor.
        Explosion* explosion = Create(ExplosionId::MortarExplosion, Record(), c.skill);
        ASSERT_NE(explosion, nullptr);
        const engine::Vector3 scale = explosion->transform()->localScale();
        EXPECT_FLOAT_EQ(explosion->Range(), c.scale) << c.skills;
        EXPECT_FLOAT_EQ(scale.x, c.scale) << c.skills;
        EXPECT_FLOAT_EQ(scale.y, c.scale) << c.skills;
        EXPECT_FLOAT_EQ(explosion->InstantDamage().DamageFactor, c.instantFactor) << c.skills;
        TickToEnd(explosion, 0.5f);
    }
    EXPECT_EQ(manager->Pool(ExplosionId::MortarExplosion)->TotalCount(), 1u);
}

}  // namespace
