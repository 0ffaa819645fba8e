// The hero: skill timing and bursts, skill upgrades on the skill, its projectiles, explosions and buffs,
// the equipment perks, the rest animations, the set-up from the run's sheet, and HeroRenderer2's aim,
// facing, shot timer and reload with the muzzle that follows it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BattlefieldFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Battle/AttackRadar.h"
#include "game/Battle/Explosion.h"
#include "game/Battle/Hero.h"
#include "game/Battle/HeroSkillBuff.h"
#include "game/Battle/Projectile/Projectile.h"
#include "game/Battle/Projectile/ProjectileManager.h"
#include "game/Battle/Renderer/HeroRenderer2.h"
#include "game/Battle/ShootPositionHero2.h"
#include "game/Battle/StatsManager.h"
#include "game/Battle/VantorExplosionManager.h"
#include "game/Scenes/DefenderTemplates.h"
#include "support/PlayerStore.h"

using namespace Vantor;

namespace {

// The battle's combat flag, which only a battle's start sets; named through an explicit
// instantiation, where access is not checked.
using CombatFlag = bool BattleManager::*;
// The friend declaration makes CombatMember visible to argument-dependent lookup alone: a call has
// to pass a CombatTag, and ordinary lookup by name does not find it. The body comes from
// ExposeCombat.
struct CombatTag {
    friend CombatFlag CombatMember(CombatTag);
};
// Instantiating this template defines the friend that CombatTag declares and bakes the member
// pointer into it. One instantiation per program is the limit, since a second one with another
// member would define CombatMember(CombatTag) twice.
template <CombatFlag Member>
struct ExposeCombat {
    friend CombatFlag CombatMember(CombatTag) { return Member; }
};
template struct ExposeCombat<&BattleManager::_inCombat>;

// Sets the flag directly, with none of the other steps of a battle's start. The value stays until
// the next call, so a test that wants to leave combat has to pass false itself.
void SetInCombat(BattleManager& battle, bool on) {
    battle.*CombatMember(CombatTag{}) = on;
}

// The gun: two targets a volley, a burst of six, cooldown 8. The bomb: one volley, cooldown 8.
constexpr const char* kConfigHeroSkill =
    "Id\tProjectileId\tDamageElement\tProjectileNumber\tCooldown\tBulletLimit\tName\n"
    "SkillGun\tBullet\tPhys\t2\t8\t6\tGun\n"
    "SkillTB\tThermoBomb\tFire\t1\t8\t0\tBomb\n";

// One upgrade row: every column 0 or None but those given.
std::string UpgradeRow(const char* id, const char* skill, int stackable,
                       const std::map<std::string, std::string>& set) {
    // The order has to match the header in ConfigHeroSkillBuff after Id, SkillId and Stackable,
    // because the cells are written by position. A key in `set` that is not listed here is dropped
    // without a message.
    static const char* kColumns[] = {"ProjectileDmgBonus",
                                     "ProjectileDuration",
                                     "ExplosionAdd",
                                     "ExplosionDmgBonus",
                                     "ExplosionRangeBonus",
                                     "ProjectileCountBonus",
                                     "Penetration",
                                     "ExplosionBuffAdd",
                                     "ProjectileBuffAdd",
                                     "KnockbackBonus",
                                     "ProjectileChildId",
                                     "ProjectileChildAdd",
                                     "ProjectileChildDmgBonus",
                                     "DmgBuffId",
                                     "DmgBuffBonus",
                                     "DmgBuffDurAdd"};
    // The columns that hold an id rather than a number; when not given they are written as None,
    // the others as 0.
    static const std::set<std::string> kIds = {"ExplosionAdd", "ExplosionBuffAdd", "ProjectileBuffAdd",
                                               "ProjectileChildId", "DmgBuffId"};
    std::string row = std::string(id) + "\t" + skill + "\t" + std::to_string(stackable);
    for (const char* column : kColumns) {
        const auto it = set.find(column);
        // A given value wins, then None for id columns, then 0. GunProjectileBonus gives one
        // value, so its row reads 0, 0, None, 0, 0, 1, 0, None and so on after the Stackable cell.
        row += "\t" + (it != set.end() ? it->second : kIds.count(column) ? "None" : "0");
    }
    return row + "\n";
}

// Builds the upgrade table with the header first. Stackable 1 lets an upgrade be held once, while
// 0 sets no limit; the tests rely on GunDmgBonus being refused the second time and on the others
// piling up.
std::string ConfigHeroSkillBuff() {
    std::string table =
        "Id\tSkillId\tStackable\tProjectileDmgBonus\tProjectileDuration\tExplosionAdd\tExplosionDmgBonus\t"
        "ExplosionRangeBonus\tProjectileCountBonus\tPenetration\tExplosionBuffAdd\tProjectileBuffAdd\t"
        "KnockbackBonus\tProjectileChildId\tProjectileChildAdd\tProjectileChildDmgBonus\tDmgBuffId\t"
        "DmgBuffBonus\tDmgBuffDurAdd\n";
    table += UpgradeRow("GunDmgBonus", "SkillGun", 1,
                        {{"ProjectileDmgBonus", "0.5"}, {"ProjectileBuffAdd", "Slow"}});
    table += UpgradeRow(
        "GunExplosion", "SkillGun", 0,
        {{"ProjectileDuration", "0.5"}, {"ExplosionAdd", "BulletExplosion"}, {"Penetration", "1"}});
    table += UpgradeRow(
        "GunExplosionBonus", "SkillGun", 0,
        {{"ExplosionDmgBonus", "0.5"}, {"ExplosionRangeBonus", "0.5"}, {"ExplosionBuffAdd", "Burn"}});
    table += UpgradeRow("GunProjectileBonus", "SkillGun", 0, {{"ProjectileCountBonus", "1"}});
    table += UpgradeRow("TBIgnite", "SkillTB", 0,
                        {{"DmgBuffId", "Burn"},
                         {"DmgBuffBonus", "0.25"},
                         {"DmgBuffDurAdd", "2"},
                         {"ProjectileChildId", "DryIceBomb"},
                         {"ProjectileChildAdd", "3"},
                         {"ProjectileChildDmgBonus", "0.5"},
                         {"KnockbackBonus", "1.5"}});
    return table;
}

constexpr const char* kConfigExplosion =
    "Id\tLifeTime\tInstantDmg\tInstantBuffId\tInstantEffectId\tDPSDmg\tDPSBuffId\tDPSEffectId\tDPS\t"
    "DealInstant\tDealDPS\n"
    "BulletExplosion\t1\t1\tNone\tNone\t1\tNone\tNone\t1\ttrue\tfalse\n";

// A hero look that records the volleys' aims.
class RecordingLook : public AttackerRenderer {
  public:
    void ChangeState(AttackerUnit::State) override {}
    void ChangeDirection(Direction d) override { directions.push_back(d); }
    // One entry is added per volley, not per bullet, so the size of `targets` serves the tests as
    // a count of volleys fired.
    void ChangeShotTarget(Unit* target) override { targets.push_back(target); }
    std::vector<Direction> directions;
    std::vector<Unit*> targets;
};

// A buff that records what the upgrades add.
class RecordingBuff : public Buff {
  public:
    void ApplyAdd(Unit&) override {}
    void ApplyRemove(Unit&) override {}
    // Kept as a list rather than a sum, so that a bonus given twice, or not at all, shows up in
    // the comparison.
    void AddBonus(float bonus) override { bonuses.push_back(bonus); }
    void AddDuration(float d) override { Dur += d; }
    std::vector<float> bonuses;
};

// A hero whose crit roll the test sets.
class RolledHero : public Hero {
  public:
    // Replaces the random roll, which makes the crit outcome depend on `roll` and the hero's crit
    // rate alone. The default of 1 stays above the rates used here, so hits are normal unless a
    // test lowers it.
    double RollCrit() override { return roll; }
    double roll = 1;
};

// Templated on the base so that the same hero set-up runs on the plain headless test and on the
// one with a player store. Since the base depends on the parameter, inherited members need
// `this->` or a qualified name.
template <class Base>
class HeroTestOn : public battlefield::BattlefieldTestOn<Base> {
  protected:
    using Fixture = battlefield::BattlefieldTestOn<Base>;

    // The order matters: the base fixture comes first because its resources, spawner and battle
    // are used below, the tables are added before Init reads them, and the hero comes last because
    // it needs the tables and the battle.
    void SetUp() override {
        Fixture::SetUp();
        ConfigManager* config = ConfigManager::Instance();
        config->_lstAssets.push_back({"ConfigHeroSkill", kConfigHeroSkill});
        config->_lstAssets.push_back({"ConfigHeroSkillBuff", ConfigHeroSkillBuff()});
        config->_lstAssets.push_back({"ConfigExplosion", kConfigExplosion});
        ConfigManager::Init();
        this->AddGroup(Fixture::Side::Up, {0, 9});
        // The tag and the collider go on the prefabs before any enemy is created, so that the
        // spawned enemies have them too; InRange takes the box collider from its new enemy.
        for (const auto& ref : this->resources->_lstEnemyPrefabs) {
            engine::GameObject* go = ref.Get()->gameObject();
            go->SetTag("Enemy");
            go->AddComponent<engine::BoxCollider2D>();
        }
        // No projectile templates: every Fire is made and gives nothing.
        engine::GameObject::Create("ProjectileManager")->AddComponent<ProjectileManager>();
        MakeHero();
    }

    // A new hero with its radar and a recording look, set up with damage 10; the battle's hero.
    void MakeHero() {
        // Calling this again leaves the old objects in the scene but moves `hero`, `radar` and
        // `look` to the new ones. The new radar knows none of the enemies announced to the old
        // one, and pointers to the old hero's skills no longer describe the current hero.
        auto* go = engine::GameObject::Create("Hero");
        hero = go->AddComponent<RolledHero>();
        radar = engine::GameObject::Create("Radar", go->transform())->AddComponent<AttackRadar>();
        hero->_radar = radar;
        look = go->AddComponent<RecordingLook>();
        hero->_renderer = look;
        hero->Setup(10);
        this->battle->_hero = hero;
    }

    // A Zombie1 at `pos`, inside the radar.
    Enemy* InRange(engine::Vector3 pos) {
        // Calls the trigger handler by hand, so the enemy is a target at once, without a physics
        // step. The position is set first, because the choice of the nearest target and the facing
        // depend on it.
        Enemy* e = this->spawner->Create(EnemyId::Zombie1);
        e->transform()->SetPosition(pos);
        radar->OnTriggerEnter2D(e->GetComponent<engine::BoxCollider2D>());
        return e;
    }

    // Gives the first skill of that id, or null when the hero has none. The tests use the result
    // unchecked, so the skill has to be added before.
    HeroSkill* Skill(HeroSkillId id) {
        const std::vector<HeroSkill*> skills = hero->GetLstHeroSkill(id);
        return skills.empty() ? nullptr : skills.front();
    }

    // Combat ticks of `dt`.
    void Tick(float dt, int n = 1) {
        // The flag is set before the first update and is not cleared afterwards: a later direct
        // UpdateDt still counts as combat. A `dt` of 0 is enough to make the hero enter combat.
        SetInCombat(*this->battle, true);
        for (int i = 0; i < n; ++i) hero->UpdateDt(dt);
    }

    RolledHero* hero = nullptr;
    AttackRadar* radar = nullptr;
    RecordingLook* look = nullptr;
};

using HeroTest = HeroTestOn<testsupport::HeadlessTest>;

TEST_F(HeroTest, ANewSkillFiresOnItsFirstCombatTickAndKeepsItsTimerWhenAddedAgain) {
    Enemy* e = InRange({1, 3, 0});
    hero->AddSkill(HeroSkillId::SkillTB);
    hero->UpdateDt(1);  // out of combat nothing advances
    EXPECT_TRUE(look->targets.empty());
    // A new skill does not wait for its cooldown, so this tick fires. The volley puts the timer at
    // 0, and the counts below start from here.
    Tick(0.25f);
    EXPECT_EQ(look->targets, (std::vector<Unit*>{e}));
    Tick(0.25f, 12);  // 3 s of the 8 s cooldown
    EXPECT_EQ(look->targets.size(), 1u);

    // The next battle's set-up adds it again: one skill, the timer kept.
    hero->Setup(10);
    hero->AddSkill(HeroSkillId::SkillTB);
    ASSERT_EQ(hero->GetLstHeroSkill(HeroSkillId::SkillTB).size(), 1u);
    EXPECT_FLOAT_EQ(Skill(HeroSkillId::SkillTB)->GetTimer(), 3);
    Tick(0.25f, 19);  // 7.75 s
    EXPECT_EQ(look->targets.size(), 1u);
    // The 32nd tick since the first volley: 12 + 19 + 1 ticks of 0.25 s make 8 s, and reaching the
    // cooldown exactly is enough to fire. Steps of 0.25 add up without rounding, so the tick is
    // certain.
    Tick(0.25f);
    EXPECT_EQ(look->targets.size(), 2u);

    // A skill added again loses its upgrades (the set-up gives them again).
    hero->AddSkill(HeroSkillId::SkillGun);
    hero->AddSkillBuff(HeroSkillBuffId::GunProjectileBonus);
    hero->AddSkill(HeroSkillId::SkillGun);
    EXPECT_TRUE(Skill(HeroSkillId::SkillGun)->LstBuffs().empty());
    // The upgrade had raised the number from 2 to 3; adding the gun again brings back the 2 of its
    // table row.
    EXPECT_EQ(Skill(HeroSkillId::SkillGun)->ProjectileNumber, 2);

    // No row, no skill.
    hero->AddSkill(HeroSkillId::SkillCC);
    // SkillCC is a valid id that kConfigHeroSkill has no row for, so the call leaves the hero
    // without the skill instead of with an empty one.
    EXPECT_TRUE(hero->GetLstHeroSkill(HeroSkillId::SkillCC).empty());
}

TEST_F(HeroTest, ABurstFiresItsVolleysAtTheAttackPaceThenCoolsDownFromTheLastVolley) {
    struct Case {
        int enemies;
        std::vector<std::pair<int, int>> volleys;  // (tick, bullets left after it) over 50 ticks of 0.25 s
    };
    // Attack speed 2 puts volleys 0.5 s, or 2 ticks, apart, and the first comes one such pause
    // after the use at tick 1. A volley spends one bullet per enemy hit, up to two, so six bullets
    // last 3 volleys against two enemies and 6 against one. With one enemy the last volley is at
    // tick 13, the next use 32 ticks later at 45, and the first volley of that burst at 47.
    const Case cases[] = {
        // Used at tick 1; volleys of two 0.5 s apart; used again 8 s after the last (tick 39).
        {2, {{3, 4}, {5, 2}, {7, 0}, {41, 4}, {43, 2}, {45, 0}}},
        {1, {{3, 5}, {5, 4}, {7, 3}, {9, 2}, {11, 1}, {13, 0}, {47, 5}, {49, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemies);
        // A new hero per case, so no burst or cooldown carries over, and the new radar does not
        // list the enemies of the case before. Attack speed and gun have to be set again for it.
        MakeHero();
        std::vector<Enemy*> enemies;
        // The enemies stand at x -2, -3 and so on, all at the same height and to the left. The
        // first is therefore the nearest, which the target and direction checks below depend on.
        for (int i = 0; i < c.enemies; ++i) enemies.push_back(InRange({-2.f - i, 1, 0}));
        hero->Stat()->AttackSpeed = 2;
        hero->AddSkill(HeroSkillId::SkillGun);
        HeroSkill* gun = Skill(HeroSkillId::SkillGun);
        std::vector<std::pair<int, int>> volleys;
        for (int tick = 1; tick <= 50; ++tick) {
            const size_t before = look->targets.size();
            Tick(0.25f);
            // The bullet count is read right after the tick that fired, which gives the second
            // number of the expected pairs.
            if (look->targets.size() != before) volleys.emplace_back(tick, gun->BulletCount());
        }
        EXPECT_EQ(volleys, c.volleys);
        EXPECT_EQ(look->targets.front(), enemies.front());  // the nearest
        EXPECT_EQ(look->directions.front(), Direction::FrontLeft);
    }
}

TEST_F(HeroTest, WithoutEnemiesAVolleyRestartsTheCooldownAndABurstWaits) {
    hero->AddSkill(HeroSkillId::SkillTB);
    hero->AddSkill(HeroSkillId::SkillGun);
    hero->Stat()->AttackSpeed = 2;
    Tick(0.25f);
    // The bomb was used with no one in range. The empty volley still restarts its cooldown, so the
    // timer reads 0 and goes on counting from there.
    EXPECT_FLOAT_EQ(Skill(HeroSkillId::SkillTB)->GetTimer(), 0);
    Tick(0.25f, 20);
    EXPECT_EQ(Skill(HeroSkillId::SkillGun)->BulletCount(), 6);  // nothing fired, nothing counted
    // Called directly, a shot reports how many targets it fired at. With an empty radar that is 0,
    // which is why the burst's bullet count stays at 6.
    EXPECT_EQ(hero->ShotSkill(ProjectileId::Bullet, HeroSkillId::SkillGun, DamageElement::Phys, 2), 0);

    InRange({1, 1, 0});
    Tick(0.25f, 10);  // the bomb's cooldown (5.25 s of 8) still runs; the burst goes on
    // Ten ticks at 2 ticks per volley give 5, all of them from the gun; a bomb volley would have
    // made it 6. With one enemy each volley spends one bullet, so 6 - 5 leaves 1.
    EXPECT_EQ(look->targets.size(), 5u);
    EXPECT_EQ(Skill(HeroSkillId::SkillGun)->BulletCount(), 1);
    // 30 ticks of 0.25 s have passed since the bomb's empty volley, still short of its cooldown of
    // 8.
    EXPECT_FLOAT_EQ(Skill(HeroSkillId::SkillTB)->GetTimer(), 7.5f);

    // Without a projectile manager nothing is fired and a volley counts none.
    engine::Object::DestroyImmediate(ProjectileManager::Instance()->gameObject());
    // The enemy is still in the radar here, so the 0 comes from the absent manager and not from a
    // lack of targets.
    EXPECT_EQ(hero->ShotSkill(ProjectileId::Bullet, HeroSkillId::SkillGun, DamageElement::Phys, 2), 0);
}

TEST_F(HeroTest, UpgradesStackUpToTheirLimitAndChangeTheSkill) {
    hero->AddSkill(HeroSkillId::SkillGun);
    hero->AddSkillBuff(HeroSkillBuffId::GunDmgBonus);
    hero->AddSkillBuff(HeroSkillBuffId::GunDmgBonus);  // Stackable 1: refused
    hero->AddSkillBuff(HeroSkillBuffId::GunProjectileBonus);
    hero->AddSkillBuff(HeroSkillBuffId::GunProjectileBonus);  // no limit
    hero->AddSkillBuff(HeroSkillBuffId::TBIgnite);            // no bomb: no one takes it
    hero->AddSkillBuff(HeroSkillBuffId::None);
    HeroSkill* gun = Skill(HeroSkillId::SkillGun);
    // One GunDmgBonus and two GunProjectileBonus are held. The refused copy, the bomb's upgrade
    // and None leave no entry.
    ASSERT_EQ(gun->LstBuffs().size(), 3u);
    EXPECT_EQ(gun->LstBuffs()[0]->Id, HeroSkillBuffId::GunDmgBonus);
    // The two count upgrades add up on the table's number: 2 + 1 + 1.
    EXPECT_EQ(gun->ProjectileNumber, 4);
    // An upgrade that is over its limit, has no matching skill or is None is passed over quietly;
    // an id that is missing from the table, as below, is what gets logged.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);

    hero->AddSkillBuff(HeroSkillBuffId::GunPenetrationBonus);  // no row
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Hero skill buff without a table row: GunPenetrationBonus"));
    EXPECT_EQ(gun->LstBuffs().size(), 3u);
}

TEST_F(HeroTest, UpgradesChangeTheSkillsProjectilesChildrenAndBuffs) {
    hero->AddSkill(HeroSkillId::SkillGun);
    hero->AddSkill(HeroSkillId::SkillTB);
    // GunExplosion is given twice to show how its values pile up. Three of these go to the gun and
    // TBIgnite goes to the bomb, since an upgrade is taken by the skill its row names.
    for (HeroSkillBuffId id : {HeroSkillBuffId::GunExplosion, HeroSkillBuffId::GunExplosion,
                               HeroSkillBuffId::GunDmgBonus, HeroSkillBuffId::TBIgnite})
        hero->AddSkillBuff(id);
    auto* projectile = engine::GameObject::Create("Bullet")->AddComponent<Projectile>();
    projectile->SetDuration(2);
    // The buff is put on the instant damage beforehand because GunDmgBonus adds the same one. The
    // lists below then show that an id already present is not entered twice.
    projectile->InstantDamage().AddBuffId(BuffId::Slow);
    for (const auto& upgrade : Skill(HeroSkillId::SkillGun)->LstBuffs())
        upgrade->ApplyToProjectile(*projectile);
    EXPECT_FLOAT_EQ(projectile->Duration(), 4.5f);  // 2 x 1.5 x 1.5
    EXPECT_EQ(projectile->ExplosionId(), ExplosionId::BulletExplosion);
    // Penetration adds up: the projectile starts at 0 and the two GunExplosion upgrades give 1
    // each. Duration, by contrast, is multiplied once per upgrade.
    EXPECT_EQ(projectile->Penetration(), 2);
    EXPECT_FLOAT_EQ(projectile->InstantDamage().DamageFactor, 1.5f);
    EXPECT_FLOAT_EQ(projectile->DpsDamage().DamageFactor, 1.5f);
    EXPECT_EQ(projectile->InstantDamage().LstBuffIds, (std::vector<BuffId>{BuffId::Slow}));
    // The damage over time had no buff of its own, so this Slow comes from the upgrade, which
    // reaches both damage packages.
    EXPECT_EQ(projectile->DpsDamage().LstBuffIds, (std::vector<BuffId>{BuffId::Slow}));
    // The children belong to the bomb's upgrade, and the gun's list does not contain it.
    EXPECT_EQ(projectile->ChildExplose().Number, 0);

    const auto& ignite = Skill(HeroSkillId::SkillTB)->LstBuffs().front();
    auto* bomb = engine::GameObject::Create("Bomb")->AddComponent<Projectile>();
    ignite->ApplyToProjectile(*bomb);
    EXPECT_EQ(bomb->ChildExplose().Id, ProjectileId::DryIceBomb);
    EXPECT_EQ(bomb->ChildExplose().Number, 3);
    EXPECT_FLOAT_EQ(bomb->KnockBack(), 1.5f);
    // The child damage bonus leaves the bomb's own damage alone. It takes effect through
    // ApplyToChildProjectile, where the factor becomes 1 + 0.5.
    EXPECT_FLOAT_EQ(bomb->InstantDamage().DamageFactor, 1);
    auto* child = engine::GameObject::Create("Child")->AddComponent<Projectile>();
    ignite->ApplyToChildProjectile(*child);
    EXPECT_FLOAT_EQ(child->InstantDamage().DamageFactor, 1.5f);
    EXPECT_FLOAT_EQ(child->DpsDamage().DamageFactor, 1.5f);

    // A damage package's buff of the upgraded id gains bonus and time; other ids and skills are left.
    struct Case {
        BuffId id;
        HeroSkillId skill;
        std::vector<float> bonuses;
        float dur;
    };
    // The first case matches both buff and skill: it gets the 0.25 bonus once and lasts 3 + 2 = 5
    // s. Each of the other two differs in one of them and stays at 3 s.
    for (const Case& c : {Case{BuffId::Burn, HeroSkillId::SkillTB, {0.25f}, 5},
                          Case{BuffId::Slow, HeroSkillId::SkillTB, {}, 3},
                          Case{BuffId::Burn, HeroSkillId::SkillGun, {}, 3}}) {
        RecordingBuff buff;
        buff.Id = c.id;
        buff.Dur = 3;
        hero->ApplySkillsToBuff(c.skill, buff);
        EXPECT_EQ(buff.bonuses, c.bonuses) << engine::EnumName(c.id);
        EXPECT_FLOAT_EQ(buff.Dur, c.dur) << engine::EnumName(c.id);
    }
}

TEST_F(HeroTest, AnExplosionOfAnUpgradedSkillGrowsAndHitsHarder) {
    auto* templateGo = engine::GameObject::Create("BulletExplosion");
    // Made inactive before the Explosion is added, so the template's component never sits on an
    // active object.
    templateGo->SetActive(false);
    templateGo->AddComponent<Explosion>()->_id = ExplosionId::BulletExplosion;
    resources->_lstExplosionPrefabs.emplace_back(templateGo->GetComponent<Explosion>());
    auto* manager = engine::GameObject::Create("ExplosionManager")->AddComponent<VantorExplosionManager>();
    manager->_container = engine::GameObject::Create("Explosions")->transform();
    hero->AddSkill(HeroSkillId::SkillGun);
    hero->AddSkillBuff(HeroSkillBuffId::GunExplosionBonus);
    hero->AddSkillBuff(HeroSkillBuffId::GunExplosionBonus);

    struct Case {
        HeroSkillId skill;
        float range, factor;
        std::vector<BuffId> buffs;
    };
    // Two upgrades of 0.5 multiply the range, 1.5 x 1.5 = 2.25, but add to the damage factor, 1 +
    // 0.5 + 0.5 = 2. The None in the buff list comes from the table row's own buff, and Burn is
    // entered once although two upgrades bring it. Without a skill the explosion keeps its plain
    // values.
    for (const Case& c : {Case{HeroSkillId::SkillGun, 2.25f, 2, {BuffId::None, BuffId::Burn}},
                          Case{HeroSkillId::None, 1, 1, {BuffId::None}}}) {
        Explosion* e = manager->CreateExplosion(ExplosionId::BulletExplosion, {0, 0, 0}, hero, nullptr,
                                                std::make_shared<DamageValue>(), c.skill);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->Range(), c.range) << engine::EnumName(c.skill);
        // The range has to reach the object's scale as well, so that the size on screen follows
        // it.
        EXPECT_FLOAT_EQ(e->transform()->localScale().x, c.range) << engine::EnumName(c.skill);
        EXPECT_FLOAT_EQ(e->InstantDamage().DamageFactor, c.factor) << engine::EnumName(c.skill);
        EXPECT_FLOAT_EQ(e->DpsDamage().DamageFactor, c.factor) << engine::EnumName(c.skill);
        EXPECT_EQ(e->InstantDamage().LstBuffIds, c.buffs) << engine::EnumName(c.skill);
    }
}

TEST_F(HeroTest, TheRunsSheetSetsTheHeroUpAndItsSkillBuffsReachItDuringTheBattle) {
    auto sheet = std::make_shared<StatsManager>(25.f, 100.f, 100.f, 0, 0, nullptr);
    // Unlocked before the battle takes the sheet, so it is part of the hero's set-up. The gun
    // needs no unlocking: it is expected first in the list below.
    sheet->UnlockSkill(HeroSkillId::SkillTB);
    battle->InitStatManager(sheet, 1);
    EXPECT_EQ(hero->Stat()->Damage, 25);
    EXPECT_FLOAT_EQ(hero->Stat()->AttackSpeed, 1.6f);
    const std::vector<HeroSkill*> skills = hero->LstSkill();
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]->Id, HeroSkillId::SkillGun);
    EXPECT_EQ(skills[1]->Id, HeroSkillId::SkillTB);

    sheet->AddSkillBuff(HeroSkillBuffId::GunProjectileBonus);
    // The sheet passes the upgrade on to the hero at once, without a new set-up: 2 + 1 = 3.
    EXPECT_EQ(Skill(HeroSkillId::SkillGun)->ProjectileNumber, 3);
    battle->SetupHero();  // the next battle: the upgrade is given again to the new gun
    EXPECT_EQ(Skill(HeroSkillId::SkillGun)->ProjectileNumber, 3);
    // The set-up adds the gun anew, which drops its upgrades, and then gives it those on the
    // sheet. One entry and a number of 3, not 4, show that nothing is applied twice.
    EXPECT_EQ(Skill(HeroSkillId::SkillGun)->LstBuffs().size(), 1u);
}

// The rest animations and the look: a skeleton whose arm aims at "Aim_bone" (at its pivot, pointing
// left when created).
constexpr const char* kHeroSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 0.8},
            {"name": "aimBase", "parent": "root", "y": 0.8},
            {"name": "Aim_bone", "parent": "aimBase", "x": -1}],
  "ik": [{"name": "aim", "bones": ["arm"], "target": "Aim_bone"}],
  "animations": {"idle": {"duration": 1}, "atk": {"duration": 0.333}, "reload": {"duration": 1},
                 "rest1": {"duration": 1}, "rest2": {"duration": 1}, "rest3": {"duration": 1}}})";

class HeroLookTest : public HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        MakeLook();
    }

    // The current hero gets the look, its muzzle, rest animations and the gun.
    void MakeLook() {
        // The look is a child of the hero, so that mirroring it for the facing does not flip the
        // hero itself or the muzzle's two shoulder markers, which hang on the hero.
        auto* lookGo = engine::GameObject::Create("Look", hero->transform());
        skeleton = lookGo->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(engine::SkeletonData::Parse(kHeroSkeleton, "hero_battle"));
        renderer = hero->gameObject()->AddComponent<HeroRenderer2>();
        renderer->_transRenderer = lookGo->transform();
        renderer->_skeletonAnim = skeleton;
        renderer->_unit = hero;
        // From here the hero reports to the real renderer, so `look` records no more volleys in
        // these tests.
        hero->_renderer = renderer;
        hero->_lstRestAnim = {"rest1", "rest2", "rest3"};
        muzzle = hero->gameObject()->AddComponent<ShootPositionHero2>();
        muzzle->_renderer = renderer;
        muzzle->_transLeft =
            battlefield::BattlefieldTest::Marker(hero->gameObject(), "L", {-0.25f, 0.75f, 0});
        muzzle->_transRight =
            battlefield::BattlefieldTest::Marker(hero->gameObject(), "R", {0.25f, 0.75f, 0});
        // The gun has to be there for the end of a shot: its burst decides between the idle and
        // the reload.
        hero->AddSkill(HeroSkillId::SkillGun);
    }

    std::string Playing() {
        auto entry = skeleton->AnimationState().GetCurrent(0);
        return entry ? entry->Animation() : "";
    }
    // The skeleton is drawn facing left, so 1 is left and -1, the mirrored scale, is right.
    float Facing() { return renderer->TransRenderer()->localScale().x; }

    engine::SkeletonAnimation* skeleton = nullptr;
    HeroRenderer2* renderer = nullptr;
    ShootPositionHero2* muzzle = nullptr;
};

TEST_F(HeroLookTest, TheArmAimsAtTheTargetAndTheLookFacesIt) {
    struct Case {
        engine::Vector3 at;
        float facing;
        engine::Vector2 arm;     // the aim bone's local position
        engine::Vector3 muzzle;  // 1.2 from the facing shoulder toward the target
    };
    // The arm aims from its pivot at height 0.8 to a point 0.4 above the target's position, at a
    // length of 1000. For the second target that is (-3, 4.8 - 0.8), length 5, so (-600, 800). The
    // first is level and to the right, yet x is negative because the look is mirrored. The muzzle
    // goes toward the target's position itself: from (0.25, 0.75) along (2.75, -0.35), length
    // 2.772, 1.2 further on is (1.4404, 0.5985).
    const Case cases[] = {
        {{3, 0.4f, 0}, -1, {-1000, 0}, {1.4404f, 0.5985f, 0}},
        {{-3, 4.4f, 0}, 1, {-600, 800}, {-0.9721f, 1.7084f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        // A target change during a shot is ignored, so the previous case's shot has to end before
        // the next target is given.
        ASSERT_TRUE(RunUntil([&] { return renderer->ShotTimer() == 0; }, 60));
        Enemy* e = spawner->Create(EnemyId::Zombie1);
        e->transform()->SetPosition(c.at);
        renderer->ChangeShotTarget(e);
        EXPECT_EQ(renderer->Target(), e);
        EXPECT_FLOAT_EQ(Facing(), c.facing);
        EXPECT_NEAR(renderer->ArmPosition().x, c.arm.x, 0.01);
        EXPECT_NEAR(renderer->ArmPosition().y, c.arm.y, 0.01);
        const engine::Bone* aim = skeleton->Skeleton().FindBone("Aim_bone");
        EXPECT_NEAR(aim->X, c.arm.x, 0.01);
        // The arm turned at once (world transform updated): its x axis along the aim.
        const engine::Bone* arm = skeleton->Skeleton().FindBone("arm");
        // A and C are the x and y of the bone's world x axis. Dividing the aim by its length of
        // 1000 gives the unit vector they should equal.
        EXPECT_NEAR(arm->A(), c.arm.x / 1000, 1e-4);
        EXPECT_NEAR(arm->C(), c.arm.y / 1000, 1e-4);
        EXPECT_EQ(Playing(), "atk");
        const engine::Vector3 m = muzzle->GetPos();
        EXPECT_NEAR(m.x, c.muzzle.x, 0.001);
        EXPECT_NEAR(m.y, c.muzzle.y, 0.001);
        EXPECT_EQ(m.z, 0);
    }
}

TEST_F(HeroLookTest, AShotHoldsTheAimThenReloadsWhenTheGunIsEmptyElseIdles) {
    Enemy* first = spawner->Create(EnemyId::Zombie1);
    first->transform()->SetPosition({3, 0.4f, 0});
    Enemy* second = spawner->Create(EnemyId::Zombie1);
    second->transform()->SetPosition({-3, 0.4f, 0});

    // The gun mid-burst: the shot ends in the idle, the aim stays.
    Tick(0.25f);
    // The enemies were not announced to the radar, so this tick starts the burst but fires
    // nothing. All six bullets remain, which keeps the gun mid-burst when the shot ends.
    ASSERT_EQ(Skill(HeroSkillId::SkillGun)->BulletCount(), 6);
    renderer->ChangeShotTarget(first);
    renderer->ChangeShotTarget(second);  // during the shot: not even recorded
    EXPECT_EQ(renderer->Target(), first);
    EXPECT_FLOAT_EQ(Facing(), -1);
    Frames(19);  // 0.317 s of 0.333
    EXPECT_EQ(Playing(), "atk");
    // The 20th frame brings the time to 20/60 = 0.3333 s, just past the attack's 0.333.
    Frames(1);
    EXPECT_EQ(Playing(), "idle");
    EXPECT_TRUE(skeleton->AnimationState().GetCurrent(0)->Loop);
    EXPECT_NEAR(renderer->ArmPosition().x, -1000, 0.01);

    // The gun's burst over: the reload, the arm back to where it was made.
    renderer->ChangeShotTarget(second);
    EXPECT_EQ(renderer->Target(), second);
    MakeHero();  // a fresh hero and look whose gun has no burst under way
    MakeLook();
    renderer->ChangeShotTarget(first);
    ASSERT_TRUE(RunUntil([&] { return renderer->ShotTimer() == 0; }, 60));
    EXPECT_EQ(Playing(), "reload");
    EXPECT_TRUE(skeleton->AnimationState().GetCurrent(0)->Loop);
    // The aim bone returns to the x of -1 it has in the skeleton, so the arm does not stay on the
    // old target while reloading.
    EXPECT_FLOAT_EQ(renderer->ArmPosition().x, -1);
    EXPECT_FLOAT_EQ(skeleton->Skeleton().FindBone("Aim_bone")->X, -1);
}

TEST_F(HeroLookTest, OutOfCombatARestAnimationEveryFiveSecondsFacingEitherWay) {
    // A fixed seed makes the picks repeatable, and 30 rounds leave room for all three animations
    // and both facings to turn up.
    Orvik::ZunUtils::Rand().seed(7);
    std::set<std::string> rests;
    std::set<float> facings;
    for (int i = 0; i < 30; ++i) {
        // Put back to the idle each round; otherwise the animation left from the round before
        // would fail the check at exactly 5 s.
        skeleton->AnimationState().SetAnimation(0, "idle", true);
        hero->UpdateDt(2.5f);
        hero->UpdateDt(2.5f);  // exactly 5 s: not yet
        EXPECT_EQ(Playing(), "idle");
        // The rest starts once the timer is over 5 s, and the timer then goes back to 0. If the
        // extra 0.01 were kept, the next round would already start its rest at the 5 s check.
        hero->UpdateDt(0.01f);
        rests.insert(Playing());
        EXPECT_TRUE(skeleton->AnimationState().GetCurrent(0)->Loop);
        facings.insert(Facing());
    }
    EXPECT_EQ(rests, (std::set<std::string>{"rest1", "rest2", "rest3"}));
    EXPECT_EQ(facings, (std::set<float>{-1, 1}));

    // Entering combat resets the rest timer and the aim; leaving it starts the count anew.
    skeleton->Skeleton().FindBone("Aim_bone")->SetLocalPosition({300, 400});
    hero->UpdateDt(4);
    // A tick of no length is enough to enter combat, which puts the aim bone back at its created
    // place.
    Tick(0);
    EXPECT_FLOAT_EQ(skeleton->Skeleton().FindBone("Aim_bone")->X, -1);
    SetInCombat(*battle, false);
    skeleton->AnimationState().SetAnimation(0, "idle", true);
    hero->UpdateDt(4);
    // 4.5 s since combat ended, so no rest is due. Had the 4 s from before the fight been kept,
    // the total of 8.5 s would have started one.
    hero->UpdateDt(0.5f);
    EXPECT_EQ(Playing(), "idle");
}

using HeroPerkTest = HeroTestOn<testsupport::PlayerStoreTest>;

TEST_F(HeroPerkTest, EquipmentPerksGiveTheHeroItsCritChanceAndDamage) {
    ConfigManager::Instance()->_lstAssets.push_back(
        {"ConfigEquipment",
         "Id\tType\tName\tBaseAtk\tRarePerk\tEpicPerk\tLegendaryPerk\tMythicalPerk\n"
         "helmet_1\tHelmet\tHelmet\t10\tCritRate:0.1;CritDmg:0.5;AtkSpd:0.25\t\t\t\n"});
    // The tables are read again because the equipment table was added after the fixture's own
    // Init. It has to come before the item is made from its row.
    ConfigManager::Init();
    SetUpPlayerData();
    const std::string uid = data->EquipInven->AddItem("helmet_1", EquipmentRarity::Rare, 1, false).Uid;
    // Equipped before Setup, which is the call after which the hero's values are expected to
    // include the perks.
    data->Equipment->Equip(EquipmentType::Helmet, uid);
    hero->Setup(10);
    EXPECT_FLOAT_EQ(hero->GetCritRate(), 0.1f);
    // The perk's 0.5 comes on top of a base of 1, while the attack speed perk multiplies: 1.6 x
    // 1.25 = 2.
    EXPECT_FLOAT_EQ(hero->GetCritDamage(), 1.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(hero->GetAttackSpeed()), 1.6f * 1.25f);
    struct Case {
        double roll;
        double value;
        DamageCritType crit;
    };
    // With a crit rate of 0.1, a roll of 0.1 is critical and deals 10 x 1.5 = 15; a roll of 0.11
    // is over the rate and leaves the 10.
    for (const Case& c : {Case{0.1, 15, DamageCritType::Critical}, Case{0.11, 10, DamageCritType::Normal}}) {
        hero->roll = c.roll;
        const DamageValue hit = hero->GetDamageValue(DamageElement::Phys);
        EXPECT_EQ(hit.Value, c.value) << c.roll;
        EXPECT_EQ(hit.Crit, c.crit) << c.roll;
    }
}

}  // namespace

namespace {

TEST_F(HeroTest, TheFieldsHeroStandsOnTheShelterAndItsRadarMeetsEnemies) {
    auto* field = engine::GameObject::Create("Field");
    // Makes a second hero and puts it into the battle in place of the fixture's, which is why the
    // test works with `built` from here on.
    BuildHeroField(field, battle);
    Hero* built = battle->Hero();
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built, hero);
    EXPECT_NE(built->gameObject()->tag(), "Enemy");
    EXPECT_NEAR(built->transform()->position().y, 0.55f, 1e-6);
    auto* area = built->_radar.Get()->GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isTrigger());
    EXPECT_FLOAT_EQ(area->radius(), 6.5f);
    auto* body = built->_radar.Get()->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    // A dynamic body lets the physics step report the trigger's contacts, and zero gravity keeps
    // the radar from falling away from the hero.
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(body->gravityScale(), 0);
    auto* look = dynamic_cast<HeroRenderer2*>(built->_renderer.Get());
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->_unit.Get(), built);
    EXPECT_NE(look->TransRenderer(), built->transform());  // the look's own object is mirrored

    // Without its art the hero still aims its muzzle from the left shoulder and draws nothing.
    const engine::Vector3 muzzle = built->_shootPosition.Get()->GetPos();
    EXPECT_NEAR(muzzle.x, -0.25f, 1e-5);
    // The hero's height of 0.55 plus the shoulder's 0.75. With no target yet, there is no reach
    // added toward one.
    EXPECT_NEAR(muzzle.y, 1.3f, 1e-5);

    // An enemy walking in is seen through the physics step; one far away is not.
    Enemy* near = spawner->Create(EnemyId::Zombie1);
    near->transform()->SetPosition({3, 3, 0});
    Enemy* far = spawner->Create(EnemyId::Zombie1);
    far->transform()->SetPosition({0, 9, 0});
    // The enemies are not announced by hand here: frames have to run for the physics step to find
    // the overlap. From the hero at height 0.55 the near one is about 3.9 away, inside the radius
    // of 6.5, and the far one 8.45.
    Frames(3);
    EXPECT_EQ(built->_radar.Get()->LstTarget(), (std::vector<Unit*>{near}));
}

}  // namespace
