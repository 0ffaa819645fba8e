// Towers and survivors on the battlefield: set-up from the stat sheet, the paused upgrade and its
// looks, the fire tower's aim, the survivors' patrol, combat start and aim, their places past the
// recruits, and the all-towers level-up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BattleTestUnits.h"
#include "BattlefieldFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "framework/Audio/Scripts/AudioDataManager.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Battle/Projectile/ProjectileMove.h"
#include "game/Battle/Renderer/HumanRenderer.h"
#include "game/Battle/Renderer/MainTowerRenderer.h"
#include "game/Battle/Renderer/TowerFireRenderer.h"
#include "game/Battle/Renderer/TowerListRenderer.h"
#include "game/Battle/Renderer/TowerRenderer.h"
#include "game/Battle/ShootPositionSurvivor.h"
#include "game/Battle/StatsManager.h"
#include "game/Battle/Survivor.h"
#include "game/Battle/SurvivorLocation.h"
#include "game/Battle/Tower.h"
#include "game/Battle/TowerLocation.h"
#include "game/Scenes/DefenderTemplates.h"

using namespace Vantor;

namespace {

// The battle's combat flag, which only a battle's waves set: named through an explicit instantiation,
// where access is not checked.
using CombatFlag = bool BattleManager::*;
// An empty type whose one use is to let argument-dependent lookup find MemberOf, which is declared
// as a friend and is not visible to ordinary lookup.
struct CombatFlagTag {
    friend CombatFlag MemberOf(CombatFlagTag);
};
// Instantiating this template defines the friend declared in the tag, and that function returns
// the member pointer given as argument. One instantiation per tag is the limit, since a second
// would define MemberOf again.
template <CombatFlag Member>
struct Expose {
    friend CombatFlag MemberOf(CombatFlagTag) { return Member; }
};
template struct Expose<&BattleManager::_inCombat>;

// Writes the bare flag and nothing else, so no wave or enemy comes with it. Units notice the
// change at their next update.
void SetInCombat(BattleManager& battle, bool inCombat) {
    battle.*MemberOf(CombatFlagTag{}) = inCombat;
}

// The tests rely on these numbers: the aim bone rests at (1, 0), and an upgrade lasts as long as
// its animation, 1.667 or 2.167 seconds. There are three upgrades for four idle looks because
// nothing follows level 4.
constexpr const char* kTowerJson = R"({
  "bones": [{"name": "root"}, {"name": "Aim_bone", "parent": "root", "x": 1, "y": 0}],
  "animations": {
    "idle_lv1": {"duration": 1.0}, "idle_lv2": {"duration": 1.0}, "idle_lv3": {"duration": 1.0},
    "idle_lv4": {"duration": 1.0}, "upgrade_lv1": {"duration": 1.667}, "upgrade_lv2": {"duration": 2.167},
    "upgrade_lv3": {"duration": 2.167}
  }
})";

// The bone's rest place (0.5, 0.25) and the half second of "atk" are both expected again in the
// aiming test.
constexpr const char* kSurvivorJson = R"({
  "bones": [{"name": "root"}, {"name": "Aim_bone", "parent": "root", "x": 0.5, "y": 0.25}],
  "animations": {"idle": {"duration": 1.0}, "atk": {"duration": 0.5}, "walk": {"duration": 1.0}}
})";

// Every tower's level L: damage percent 0.25 L, attack speed 0.5 + 0.5 L, L projectiles.
std::string TowerTable() {
    // All four towers get the same rows, so the tests can loop over them with one formula. Level
    // 3, for example, has 0.75 damage percent, attack speed 2 and 3 projectiles.
    std::string text = "Id\tLevel\tDamagePercent\tAttackSpeed\tProjectileNumber\n";
    for (const char* id : {"TowerLightning", "TowerFire", "TowerMortar", "TowerIce"})
        for (int level = 1; level <= 4; ++level)
            text += std::string(id) + "\t" + std::to_string(level) + "\t" + std::to_string(0.25 * level) +
                    "\t" + std::to_string(0.5 + 0.5 * level) + "\t" + std::to_string(level) + "\n";
    return text;
}

// Reads track 0. Without a skeleton or a running animation the result is empty, so a comparison
// with a name fails instead of crashing.
std::string Playing(engine::SkeletonAnimation* skeleton) {
    auto entry = skeleton ? skeleton->AnimationState().GetCurrent(0) : nullptr;
    return entry ? entry->Animation() : "";
}

// Measures in x and y alone; a difference in depth does not count.
float Distance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A mover that stays where it is put.
class StillMove : public ProjectileMove {
  public:
    void Init() override {}
    bool Move() override { return false; }
};

// Extends the battlefield with towers, survivor places and their tables. A test calls Bind to
// start a run, then drives the field by whole frames through Frames and Seconds, or ticks one
// survivor directly with UpdateDt. The units belong to the battle's locations, so TowerAt and
// PlaceAt look them up anew on each call.
class TowerSurvivorTest : public battlefield::BattlefieldTest {
  protected:
    void SetUp() override {
        battlefield::BattlefieldTest::SetUp();
        // The base set-up has already made the ConfigManager. The tables are appended to its list,
        // and Init then runs again to read them.
        auto* config = engine::GameObject::Find("ConfigManager")->GetComponent<ConfigManager>();
        config->_lstAssets.push_back({"ConfigTowerLevel", TowerTable()});
        config->_lstAssets.push_back(
            {"ConfigSurvivor",
             "Id\tRarity\tDamageFactor\tAttackSpeed\tProjectileId\tProjectileNumber\tPassiveId\tDescription\n"
             "Man\tCommon\t0.6\t1\tBullet\t1\tPassiveMan\t\n"
             "Woman\tCommon\t0.8\t2\tIceBullet\t2\tPassiveMan\t\n"
             "Doctor\tRare\t0.5\t1\tIceBullet\t1\tPassiveMan\t\n"});
        config->_lstAssets.push_back(
            {"ConfigBuffStat",
             "Id\tTarget\tStackable\tDuration\tDmgBonus\tPhysDmgBonus\tFireDmgBonus\t"
             "IceDmgBonus\tLightningDmgBonus\tSpeedBonus\tEffectId\n"
             "AllSurvivorDmgBonus\tSurvivor\t0\t0\t0.15\t0\t0\t0\t0\t0\tNone\n"
             "AllTowerDmgBonus\tTower\t0\t0\t0.2\t0\t0\t0\t0\t0\tNone\n"
             "PhysDmgBonus\tAll\t0\t0\t0\t0.1\t0\t0\t0\t0\tNone\n"
             "FireDmgBonus\tHero\t0\t0\t0\t0\t0.3\t0\t0\t0\tNone\n"});
        config->_lstAssets.push_back(
            {"ConfigSurvivorPassive", "Id\tFoodConsume\tHpAfterBattle\tEXPBonus\nPassiveMan\t0\t0\t0\n"});
        ConfigManager::Init();
        world = engine::GameObject::Create("World");
        // Comes after Init, so that the tables are loaded before the field exists.
        BuildTowerAndSurvivorField(world, battle);
        // The looks' skeletons, given to the templates before any unit is made from them.
        auto towerData = engine::SkeletonData::Parse(kTowerJson, "tower");
        for (const auto& prefab : resources->LstTowerPrefabs()) {
            auto* tower = dynamic_cast<Tower*>(prefab.Get());
            // The casts are used without a check: a tower template whose look is not a
            // TowerRenderer stops the set-up right here.
            dynamic_cast<TowerRenderer*>(tower->_renderer.Get())->_skeAnim->SetSkeletonDataAsset(towerData);
        }
        auto survivorData = engine::SkeletonData::Parse(kSurvivorJson, "survivor");
        for (const auto& prefab : resources->LstSurvivorPrefabs()) {
            auto* survivor = dynamic_cast<Survivor*>(prefab.Get());
            dynamic_cast<HumanRenderer*>(survivor->_renderer.Get())
                ->_skeletonAnim->SetSkeletonDataAsset(survivorData);
        }
        // The animation and patrol tests need a running battle, and they read this flag to see
        // whether an upgrade has paused it.
        battle->Pause = false;
        log_.clear();
    }

    // A run of 10 damage, three survivor slots, the given stored tower levels and recruits, bound to
    // the battle (which sets the field up).
    std::shared_ptr<StatsManager> Bind(std::vector<int32_t> towers = {0, 0, 0, 0},
                                       std::vector<SurvivorId> recruits = {}) {
        auto sheet = std::make_shared<StatsManager>(10.f, 100.f, 100.f, 10, 0, nullptr);
        // Set before the recruits are added, because a full sheet refuses them. The three slots
        // also make a fourth recruit fail until a test raises the limit.
        sheet->SetSurvivorLimit(3);
        tsl::ordered_map<int32_t, int32_t> levels;
        // The position in the list is the tower's key, 0 to 3. The stored levels count from 0, one
        // below the level the tower shows.
        for (size_t i = 0; i < towers.size(); ++i) levels[static_cast<int32_t>(i)] = towers[i];
        sheet->SetNewDictTower(std::move(levels));
        for (SurvivorId id : recruits) sheet->RecruitASurvivor(id);
        // Comes last, so that the field is built from a sheet already holding its levels and
        // recruits. Changes made to the sheet afterwards have to reach the field on their own,
        // which several tests check.
        battle->InitStatManager(sheet, 1);
        return sheet;
    }

    Tower* TowerAt(size_t i) const { return battle->LstTowerLocation()[i]->Tower(); }
    SurvivorLocation* PlaceAt(size_t i) const { return battle->LstSurvivorLocation()[i].Get(); }
    // Gives null when the look is of another class. The Playing helpers below use the result
    // unchecked, so they suit the fields' own units.
    static TowerRenderer* LookOf(const Tower* tower) {
        return dynamic_cast<TowerRenderer*>(tower->_renderer.Get());
    }
    static HumanRenderer* LookOf(const Survivor* survivor) {
        return dynamic_cast<HumanRenderer*>(survivor->_renderer.Get());
    }
    // The leading colons are needed: the members of the same name hide the free function inside
    // this class.
    static std::string Playing(const Tower* tower) { return ::Playing(LookOf(tower)->_skeAnim.Get()); }
    static std::string Playing(const Survivor* survivor) {
        return ::Playing(LookOf(survivor)->_skeletonAnim.Get());
    }

    // Frames for `seconds` of game time.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    engine::GameObject* world = nullptr;
};

TEST_F(TowerSurvivorTest, TowersTakeTheRowAndShootPointOfTheirStoredLevelPlusOne) {
    struct Case {
        int32_t stored, level;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{3, 4}}) {
        // Binding again replaces the run on the same battlefield, so this also shows that towers
        // take the levels of a new run.
        Bind({c.stored, c.stored, c.stored, c.stored});
        for (size_t i = 0; i < 4; ++i) {
            const Tower* tower = TowerAt(i);
            ASSERT_NE(tower, nullptr);
            const std::string name = tower->Id() + " stored " + std::to_string(c.stored);
            EXPECT_EQ(tower->Id(), engine::EnumName(static_cast<TowerId>(i))) << name;
            EXPECT_EQ(tower->Level(), c.level) << name;
            // The damage stays the run's 10 at each level. The level works through the factor:
            // stored 3 means level 4, with factor 1, attack speed 2.5 and 4 projectiles.
            EXPECT_DOUBLE_EQ(tower->Stat()->Damage, 10) << name;
            EXPECT_FLOAT_EQ(tower->Stat()->DamageFactor, 0.25f * c.level) << name;
            EXPECT_FLOAT_EQ(tower->Stat()->AttackSpeed, 0.5f + 0.5f * c.level) << name;
            EXPECT_EQ(tower->_projectileCount, c.level) << name;
            EXPECT_EQ(Playing(tower), "idle_lv" + std::to_string(c.level)) << name;
            // The shot leaves from the muzzle of the tower's level, which differs from the level before.
            const engine::Vector3 muzzle = tower->_shootPosition->GetPos();
            const auto at = [&](int level) {
                const engine::Transform* point =
                    Orvik::ZunUtils::FindChildWithName("Muzzle" + std::to_string(level), tower->transform());
                // A muzzle that is not found gives a far-off point, so the comparison fails with a
                // message instead of reading a null pointer.
                return point ? point->position() : engine::Vector3{1e9f, 1e9f, 0};
            };
            EXPECT_NEAR(muzzle.x, at(c.level).x, 1e-4) << name;
            EXPECT_NEAR(muzzle.y, at(c.level).y, 1e-4) << name;
            // Proves that the muzzle really moved. Level 1 has no level before it to compare with.
            if (c.level > 1) {
                EXPECT_GT(std::abs(muzzle.y - at(c.level - 1).y), 0.01f) << name;
            }
        }
    }
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(TowerSurvivorTest, AnUpgradePausesTheBattleForItsAnimationThenTakesTheNewRow) {
    struct Case {
        int32_t stored, to;
        const char* animation;
        float length;
    };
    // The level aimed at picks the animation, not the one left: level 3 plays upgrade_lv2 from
    // level 2 and also from level 1, when a level is skipped.
    const Case cases[] = {
        {0, 2, "upgrade_lv1", 1.667f}, {1, 3, "upgrade_lv2", 2.167f}, {0, 3, "upgrade_lv2", 2.167f}};
    for (const Case& c : cases) {
        Bind({c.stored, 0, 0, 0});
        Tower* tower = TowerAt(0);
        const std::string name = c.animation + std::string(" to ") + std::to_string(c.to);
        // The call runs up to its first wait before it returns, so pause, flag and animation can
        // be checked at once. The task is kept to see when it completes.
        engine::Task<void> upgrade = tower->Upgrade(c.to);
        EXPECT_TRUE(battle->Pause) << name;
        EXPECT_TRUE(tower->IsUpgrading()) << name;
        EXPECT_EQ(Playing(tower), c.animation) << name;
        // Stops 0.1 s before the end and then goes 0.1 s past it. For 1.667 s that is 94 frames,
        // then 106. The animation has to go on while the battle is paused, or the upgrade would
        // never end.
        Seconds(c.length - 0.1f);
        EXPECT_FALSE(upgrade.IsCompleted()) << name;
        EXPECT_TRUE(battle->Pause) << name;
        // Level and row change at the end of the animation, so until then the tower still has its
        // old level.
        EXPECT_EQ(tower->Level(), c.stored + 1) << name;
        Seconds(0.2f);
        ASSERT_TRUE(upgrade.IsCompleted()) << name;
        EXPECT_FALSE(battle->Pause) << name;
        EXPECT_FALSE(tower->IsUpgrading()) << name;
        EXPECT_EQ(tower->Level(), c.to) << name;
        EXPECT_FLOAT_EQ(tower->Stat()->DamageFactor, 0.25f * c.to) << name;
        EXPECT_FLOAT_EQ(tower->Stat()->AttackSpeed, 0.5f + 0.5f * c.to) << name;
        EXPECT_EQ(tower->_projectileCount, c.to) << name;
        EXPECT_EQ(Playing(tower), "idle_lv" + std::to_string(c.to)) << name;
    }
}

TEST_F(TowerSurvivorTest, UpgradesThatCannotRunDoNothing) {
    // An empty sound database names every sound asked for in a warning: only a started upgrade whirrs.
    engine::Audio::UseNullBackend();
    // The instance is shared beyond this test, which is why the last line sets it back to null.
    Orvik::AudioDataManager::SetInstance(std::make_shared<Orvik::AudioDataManager>());
    engine::GameObject::Create("AudioManager")->AddComponent<Orvik::AudioManager>();
    // Counts all warnings, which works because the missing sound is the one thing expected to warn
    // here.
    const auto whirrs = [this] { return CountLogged(engine::LogLevel::Warning); };
    Bind({3, 0, 0, 0});
    Tower* top = TowerAt(0);
    EXPECT_TRUE(top->Upgrade(4).IsCompleted());  // level 4: no pause, no animation
    EXPECT_FALSE(battle->Pause);
    EXPECT_EQ(Playing(top), "idle_lv4");

    Tower* tower = TowerAt(1);
    EXPECT_TRUE(tower->Upgrade(5).IsCompleted());  // no row above 4
    EXPECT_TRUE(tower->Upgrade(1).IsCompleted());  // not a level up
    // Three calls were turned down, but two error lines are expected, so not each refusal counts
    // as an error. In all three the returned task is already complete.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 2);
    EXPECT_FALSE(battle->Pause);
    EXPECT_EQ(tower->Level(), 1);

    EXPECT_EQ(whirrs(), 0);

    engine::Task<void> first = tower->Upgrade(2);
    // Neither queued nor replacing the running one: the tower ends at level 2, and the count of
    // one warning shows that the refused call asked for no sound.
    EXPECT_TRUE(tower->Upgrade(3).IsCompleted());  // one upgrade at a time
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Sound namesfx_tower_upgradenot found!"));
    EXPECT_EQ(whirrs(), 1);
    Seconds(1.8f);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(tower->Level(), 2);
    Orvik::AudioDataManager::SetInstance(nullptr);
}

TEST_F(TowerSurvivorTest, TheBattleResumesWhenTheLastUpgradeEndsUnlessItHasEnded) {
    Bind();
    engine::Task<void> shortOne = TowerAt(0)->Upgrade(2);  // 1.667 s
    engine::Task<void> longOne = TowerAt(1)->Upgrade(3);   // 2.167 s
    // 1.8 s lies between the two lengths, so one upgrade is over and the other is not. After 0.5 s
    // more, at 2.3 s, both are. A tower that cleared the pause by itself would let the battle run
    // during the other's animation.
    Seconds(1.8f);
    EXPECT_TRUE(shortOne.IsCompleted());
    EXPECT_TRUE(battle->Pause);
    Seconds(0.5f);
    EXPECT_TRUE(longOne.IsCompleted());
    EXPECT_FALSE(battle->Pause);

    engine::Task<void> late = TowerAt(2)->Upgrade(2);
    // The battle ends in the middle of the upgrade. The tower still gets its level, but the end of
    // the upgrade must not clear the pause.
    battle->BattleWin();
    Seconds(1.8f);
    EXPECT_TRUE(late.IsCompleted());
    EXPECT_EQ(TowerAt(2)->Level(), 2);
    EXPECT_TRUE(battle->Pause);  // a finished battle stays paused
}

TEST_F(TowerSurvivorTest, ShotsKeepTheirMoverWhichHidesWhileTheTowerUpgrades) {
    // A fire tower whose shots leave a still flame, aiming at a marker.
    class FlameTower : public Tower {
      public:
        // Returns a prepared mover in place of a real projectile, so the test decides where the
        // flame is and can watch it being hidden.
        ProjectileMove* FireProjectile(const ProjectileShot&) override { return flame; }
        ProjectileMove* flame = nullptr;
    };
    class MarkerFireRenderer : public TowerFireRenderer {
      public:
        // The look asks for the point to aim at through this method. Handing out a marker lets the
        // test move the aim without any particles or flight.
        engine::Transform* FlameTarget(ProjectileMove*) const override { return marker; }
        engine::Transform* marker = nullptr;
    };
    Bind();
    auto* go = engine::GameObject::Create("FireTower");
    // Off the origin on purpose, so that world and local coordinates differ in the aim checks
    // below.
    go->transform()->SetPosition({1, 1, 0});
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonDataAsset(engine::SkeletonData::Parse(kTowerJson, "tower"));
    auto* tower = go->AddComponent<FlameTower>();
    tower->_towerId = TowerId::TowerFire;
    auto* look = go->AddComponent<MarkerFireRenderer>();
    look->_skeAnim = skeleton;
    // Look and tower refer to each other, and both links are made before Setup, which needs the
    // look to show the tower's level.
    look->_unit = tower;
    tower->_renderer = look;
    tower->Setup("TowerFire", 1, 10);
    tower->flame = engine::GameObject::Create("Flame")->AddComponent<StillMove>();
    look->marker = engine::GameObject::Create("FlameTarget")->transform();
    look->marker->SetPosition({3, 2.5f, 0});
    auto* enemyGo = engine::GameObject::Create("Target");
    auto* enemy = enemyGo->AddComponent<battletest::RecordingUnit>();
    enemy->Init("Target");

    const engine::Bone* aim = skeleton->Skeleton().FindBone("Aim_bone");
    Frames(1);
    EXPECT_FLOAT_EQ(aim->X, 1);  // no flame yet: the aim stays
    tower->Shot(enemy);
    EXPECT_EQ(tower->CurTarget(), enemy);
    EXPECT_EQ(tower->LastProjectileMove(), tower->flame);
    Frames(1);
    // The bone is placed in the tower's own space: the marker (3, 2.5) minus the tower's (1, 1)
    // gives (2, 1.5).
    EXPECT_FLOAT_EQ(aim->X, 2);
    EXPECT_FLOAT_EQ(aim->Y, 1.5f);
    look->marker->SetPosition({3.000001f, 2.5f, 0});  // too small a move to re-aim
    aim = skeleton->Skeleton().FindBone("Aim_bone");
    Frames(1);
    EXPECT_FLOAT_EQ(aim->X, 2);

    // Hides the flame at once, while the tower keeps the mover, so the same one can be shown again
    // when the upgrade ends.
    engine::Task<void> upgrade = tower->Upgrade(2);
    EXPECT_FALSE(tower->flame->gameObject()->activeSelf());
    // Moved while the flame is hidden. The aim must hold still now and catch up afterwards, when
    // (0, 0) minus (1, 1) gives (-1, -1).
    look->marker->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(aim->X, 2);  // a hidden flame is not followed
    auto* other = engine::GameObject::Create("Other")->AddComponent<battletest::RecordingUnit>();
    other->Init("Other");
    // A tower that is upgrading takes no new target, so the earlier enemy remains the current one.
    tower->Shot(other);  // refused while upgrading
    EXPECT_EQ(tower->CurTarget(), enemy);
    Seconds(1.8f);
    ASSERT_TRUE(upgrade.IsCompleted());
    EXPECT_TRUE(tower->flame->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(aim->X, -1);
    EXPECT_FLOAT_EQ(aim->Y, -1);
}

TEST_F(TowerSurvivorTest, ATowerListLookForwardsToTheLookOfTheTowersLevel) {
    class CountingTowerRenderer : public TowerRenderer {
      public:
        // Counts calls, which shows which of the looks in the list was reached.
        void ChangeDirection(Direction) override { ++directions; }
        int directions = 0;
    };
    auto* go = engine::GameObject::Create("ListTower");
    auto* tower = go->AddComponent<Tower>();
    auto* list = go->AddComponent<TowerListRenderer>();
    list->_unit = tower;
    std::vector<CountingTowerRenderer*> looks;
    for (int i = 0; i < 2; ++i) {
        looks.push_back(go->AddComponent<CountingTowerRenderer>());
        list->_lstRenderers.emplace_back(looks.back());
    }
    // The tower knows just the list as its look. The list reads the level from its unit to choose
    // the entry.
    tower->_renderer = list;
    tower->Setup("TowerLightning", 2, 10);
    list->ChangeDirection(Direction::FrontLeft);
    EXPECT_EQ(looks[0]->directions, 0);
    // Level L uses entry L - 1, so level 2 reaches the second look and leaves the first alone.
    EXPECT_EQ(looks[1]->directions, 1);
    log_.clear();
    tower->Setup("TowerLightning", 3, 10);  // no look for level 3
    // With two looks, level 3 has no entry. The call is dropped with an error and does not fall
    // back to the nearest look; set-up and call together log one line.
    list->ChangeDirection(Direction::FrontLeft);
    EXPECT_EQ(looks[1]->directions, 1);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
}

TEST_F(TowerSurvivorTest, TheNextSetUpGivesEveryTowerAndSurvivorTheRunsNewDamage) {
    std::shared_ptr<StatsManager> sheet = Bind({0, 1, 2, 3}, {SurvivorId::Man, SurvivorId::Woman});
    // Changes the sheet; the two set-up calls that follow carry the value to the units. 10 * (1 +
    // 0.5) = 15 holds at each tower level, because the level sits in the factor and not in the
    // damage.
    sheet->IncreaseAtkRate(0.5f);
    battle->SetupTower();
    battle->SetupSurvivor();
    for (size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(TowerAt(i)->Stat()->Damage, 15) << i;
    for (size_t i = 0; i < 2; ++i) EXPECT_DOUBLE_EQ(PlaceAt(i)->GetSurvivor()->Stat()->Damage, 15) << i;
    const Survivor* woman = PlaceAt(1)->GetSurvivor();
    EXPECT_FLOAT_EQ(woman->Stat()->DamageFactor, 0.8f);
    EXPECT_FLOAT_EQ(woman->Stat()->AttackSpeed, 2);
    EXPECT_EQ(woman->_projectileId, ProjectileId::IceBullet);
    EXPECT_EQ(woman->_projectileCount, 2);
    // The table has no element column: the Ice goes with her IceBullet.
    EXPECT_EQ(woman->_baseElement, DamageElement::Ice);
}

TEST_F(TowerSurvivorTest, RunWideBuffsReachTheTowersAndSurvivorsTheyAimAt) {
    std::shared_ptr<StatsManager> sheet = Bind({1, 1, 1, 1}, {SurvivorId::Man});
    // Added after the field is set up, so the buffs have to reach units that already stand there.
    for (BuffId id :
         {BuffId::AllSurvivorDmgBonus, BuffId::AllTowerDmgBonus, BuffId::PhysDmgBonus, BuffId::FireDmgBonus})
        sheet->AddBuff(id);
    for (size_t i = 0; i < 4; ++i) {
        const Tower* tower = TowerAt(i);
        // Two of the four apply to a tower: the one for towers and the one for all. The hero's
        // fire buff and the survivors' buff pass it by.
        EXPECT_EQ(tower->LstBuffs().size(), 2u) << i;
        // The bonus is added to the factor, not multiplied with it: stored level 1 is level 2 with
        // 0.5, which gives 0.7. For the survivor below it is 0.6 + 0.15 = 0.75.
        EXPECT_FLOAT_EQ(tower->Stat()->DamageFactor, 0.5f + 0.2f) << i;
        EXPECT_FLOAT_EQ(tower->GetDamgeElementFactor(DamageElement::Phys), 0.1f) << i;
        EXPECT_FLOAT_EQ(tower->GetDamgeElementFactor(DamageElement::Fire), 0) << i;
    }
    const Survivor* man = PlaceAt(0)->GetSurvivor();
    EXPECT_EQ(man->LstBuffs().size(), 2u);
    EXPECT_FLOAT_EQ(man->Stat()->DamageFactor, 0.6f + 0.15f);
    EXPECT_FLOAT_EQ(man->GetDamgeElementFactor(DamageElement::Phys), 0.1f);
}

TEST_F(TowerSurvivorTest, RecruitsTakeThePlacesInOrderAndTheRestAreHidden) {
    std::shared_ptr<StatsManager> sheet = Bind({0, 0, 0, 0}, {SurvivorId::Man, SurvivorId::Woman});
    // The loop below reads six places, so a shorter list has to stop the test first.
    ASSERT_EQ(battle->LstSurvivorLocation().size(), 6u);
    const SurvivorId want[] = {SurvivorId::Man, SurvivorId::Woman};
    for (size_t i = 0; i < 6; ++i) {
        const Survivor* survivor = PlaceAt(i)->GetSurvivor();
        if (i < 2) {
            ASSERT_NE(survivor, nullptr) << i;
            EXPECT_EQ(survivor->GetSurvivorId(), want[i]);
            EXPECT_EQ(survivor->Id(), engine::EnumName(want[i]));
            EXPECT_TRUE(PlaceAt(i)->gameObject()->activeSelf());
        } else {
            // A free place holds no survivor at all, and its object is switched off, so code that
            // walks the places must check for null.
            EXPECT_EQ(survivor, nullptr) << i;
            EXPECT_FALSE(PlaceAt(i)->gameObject()->activeSelf()) << i;
        }
    }
    // A third recruit is shown at once.
    EXPECT_TRUE(sheet->RecruitASurvivor(SurvivorId::Doctor));
    ASSERT_NE(PlaceAt(2)->GetSurvivor(), nullptr);
    EXPECT_EQ(PlaceAt(2)->GetSurvivor()->GetSurvivorId(), SurvivorId::Doctor);
    // A survivor without a row keeps default stats and never attacks.
    sheet->SetSurvivorLimit(5);
    EXPECT_TRUE(sheet->RecruitASurvivor(SurvivorId::Veteran));
    // Veteran is not in the survivor table. He is still recruited and placed, but keeps an attack
    // speed of 0.
    EXPECT_DOUBLE_EQ(PlaceAt(3)->GetSurvivor()->GetAttackSpeed(), 0);

    // A new run recruiting another survivor first gets that survivor at the first place.
    Bind({0, 0, 0, 0}, {SurvivorId::Doctor});
    ASSERT_NE(PlaceAt(0)->GetSurvivor(), nullptr);
    EXPECT_EQ(PlaceAt(0)->GetSurvivor()->GetSurvivorId(), SurvivorId::Doctor);
    EXPECT_EQ(PlaceAt(1)->GetSurvivor(), nullptr);
}

TEST_F(TowerSurvivorTest, ARecruitBeyondTheScenesPlacesIsRefused) {
    // Shortened before Bind, so the battle sets up with two places while the sheet allows three
    // recruits.
    battle->_lstSurvivorLocation.resize(2);
    std::shared_ptr<StatsManager> sheet = Bind({0, 0, 0, 0}, {SurvivorId::Man, SurvivorId::Woman});
    EXPECT_EQ(sheet->SurvivorLimit(), 3);
    // The sheet's own limit would let Doctor in, and the lack of a place turns him away. The
    // refusal leaves no trace in the sheet, so count and list agree with what stands on the field.
    EXPECT_FALSE(sheet->RecruitASurvivor(SurvivorId::Doctor));
    EXPECT_EQ(sheet->GetSurvivorCount(), 2);
    EXPECT_FALSE(sheet->IsSurvivorRecruited(SurvivorId::Doctor));
}

TEST_F(TowerSurvivorTest, ASurvivorPausesWholeSecondsBetweenWalksAndWalksAtAFifthOfAUnitASecond) {
    // Fixes the random draws for pauses and goals, so a failure can be repeated.
    Orvik::ZunUtils::Rand().seed(7);
    Bind({0, 0, 0, 0}, {SurvivorId::Man});
    Survivor* survivor = PlaceAt(0)->GetSurvivor();
    ASSERT_NE(survivor, nullptr);
    const engine::Vector3 place = PlaceAt(0)->transform()->position();
    // A power of two is exact in binary floating point, so adding it 64 times gives exactly 1.
    // With 1/60 the sum could end a tick early or late.
    constexpr float dt = 1.f / 64;  // exact sums: a pause of k seconds ends at tick 64 k
    // Combat ends: the survivor stands for a pause.
    SetInCombat(*battle, true);
    survivor->UpdateDt(dt);
    SetInCombat(*battle, false);
    survivor->UpdateDt(dt);
    std::set<int> pauses;
    for (int walk = 0; walk < 30; ++walk) {
        ASSERT_EQ(survivor->GetPatrolState(), Survivor::PatrolState::Idle);
        int ticks = 0;
        // The bound keeps a survivor that never walks from hanging the test. 1000 ticks are not a
        // multiple of 64, so the check on whole seconds then fails.
        while (survivor->GetPatrolState() == Survivor::PatrolState::Idle && ticks < 1000) {
            survivor->UpdateDt(dt);
            ++ticks;
        }
        // The first pause began with the tick that ended combat.
        const int paused = walk == 0 ? ticks + 1 : ticks;
        ASSERT_EQ(paused % 64, 0) << paused;
        pauses.insert(paused / 64);
        EXPECT_EQ(Playing(survivor), "walk");
        const engine::Vector3 goal = survivor->PatrolPos();
        EXPECT_LE(Distance(goal, place), 0.5f);
        const engine::Vector3 from = survivor->transform()->position();
        const float way = Distance(from, goal);
        survivor->UpdateDt(dt);
        // One step is 0.2 / 64 = 0.003125 units. When the goal is nearer than that, the step is
        // shorter, so its length is not checked.
        if (way > dt * 0.2f) {
            EXPECT_NEAR(Distance(from, survivor->transform()->position()), dt * 0.2f, 1e-5);
        }
        // The bound is generous: goals lie within 0.5 of the place, so a way is at most 1 unit, or
        // about 320 ticks.
        for (int i = 0; i < 10000 && survivor->GetPatrolState() == Survivor::PatrolState::Move; ++i)
            survivor->UpdateDt(dt);
        EXPECT_LT(Distance(survivor->transform()->position(), goal), 0.01f);
        EXPECT_EQ(Playing(survivor), "idle");
    }
    // Over thirty walks each of the three lengths has to turn up, and no other.
    EXPECT_EQ(pauses, (std::set<int>{1, 2, 3}));
}

TEST_F(TowerSurvivorTest, CombatPlacesAPatrollingSurvivorOnItsPlaceAtOnce) {
    Bind({0, 0, 0, 0}, {SurvivorId::Man});
    Survivor* survivor = PlaceAt(0)->GetSurvivor();
    const engine::Vector3 place = PlaceAt(0)->transform()->position();
    // Ticks until the survivor is clearly off its place, for ten seconds at most. It may first
    // stand for up to three seconds or choose goals close by, so the number of ticks is not fixed.
    for (int i = 0; i < 600 && Distance(survivor->transform()->position(), place) < 0.1f; ++i)
        survivor->UpdateDt(1.f / 60);
    ASSERT_GE(Distance(survivor->transform()->position(), place), 0.1f);
    ASSERT_EQ(survivor->GetPatrolState(), Survivor::PatrolState::Move);
    SetInCombat(*battle, true);
    // A single tick. Walking would cover 0.2 / 60, about 0.003 units, far less than the 0.1 it is
    // away, so arriving shows that it was put there.
    survivor->UpdateDt(1.f / 60);
    EXPECT_LT(Distance(survivor->transform()->position(), place), 1e-5f);
    EXPECT_TRUE(survivor->IsInCombat());
    EXPECT_EQ(Playing(survivor), "idle");  // not walking on the spot
}

TEST_F(TowerSurvivorTest, ASurvivorAimsOncePerShotAndShootsFromItsFacingsArm) {
    Bind({0, 0, 0, 0}, {SurvivorId::Man});
    Survivor* survivor = PlaceAt(0)->GetSurvivor();
    HumanRenderer* look = LookOf(survivor);
    // Otherwise the patrol could move the survivor, and the positions below would no longer hold.
    // The look's animation runs on regardless.
    battle->Pause = true;  // the survivor stands still while its look's frames run
    survivor->transform()->SetPosition({0, 0, 0});
    auto* right = engine::GameObject::Create("Right")->AddComponent<battletest::RecordingUnit>();
    right->transform()->SetPosition({3, 4, 0});
    auto* left = engine::GameObject::Create("Left")->AddComponent<battletest::RecordingUnit>();
    left->transform()->SetPosition({-2, 0, 0});

    look->ChangeShotTarget(right);
    EXPECT_EQ(look->Target(), right);
    // The art faces left, so a target on the right is shown by a scale of -1.
    EXPECT_FLOAT_EQ(look->TransRenderer()->localScale().x, -1);  // mirrored toward the right
    // The arm gets the unit direction to the target, (3, 4) / 5 = (0.6, 0.8), with x negated
    // because the look is mirrored.
    EXPECT_FLOAT_EQ(look->ArmPosition().x, -0.6f);
    EXPECT_FLOAT_EQ(look->ArmPosition().y, 0.8f);
    EXPECT_EQ(Playing(survivor), "atk");
    // The right arm base (0.2, 0.6), 0.9 toward the target.
    const engine::Vector3 muzzle = survivor->_shootPosition->GetPos();
    const float dx = 3 - 0.2f, dy = 4 - 0.6f, d = std::hypot(dx, dy);
    EXPECT_NEAR(muzzle.x, 0.2f + dx / d * 0.9f, 1e-5);
    EXPECT_NEAR(muzzle.y, 0.6f + dy / d * 0.9f, 1e-5);

    // Ignored: a new target during "atk" would swing the arm in the middle of the shot. After 0.55
    // s the half second is over, and the same call is taken.
    look->ChangeShotTarget(left);  // the shot animation still runs
    EXPECT_EQ(look->Target(), right);
    Seconds(0.55f);
    EXPECT_EQ(Playing(survivor), "idle");
    EXPECT_FLOAT_EQ(look->ArmPosition().x, 0.5f);  // back at rest
    EXPECT_FLOAT_EQ(look->ArmPosition().y, 0.25f);
    look->ChangeShotTarget(left);
    EXPECT_EQ(look->Target(), left);
    EXPECT_FLOAT_EQ(look->TransRenderer()->localScale().x, 1);
    // The left target is straight along -x and the look is not mirrored, so the direction stays
    // (-1, 0).
    EXPECT_FLOAT_EQ(look->ArmPosition().x, -1);

    // Back or front makes no difference to the mirroring; right gives -1 and left gives 1.
    look->ChangeDirection(Direction::BackRight);
    EXPECT_FLOAT_EQ(look->TransRenderer()->localScale().x, -1);
    look->ChangeDirection(Direction::FrontLeft);
    EXPECT_FLOAT_EQ(look->TransRenderer()->localScale().x, 1);
}

TEST_F(TowerSurvivorTest, AllTowersLevelUpPlaysEveryUpgradeInAWaitingBattle) {
    auto* mainGo = engine::GameObject::Create("MainTower");
    auto* mainSkeleton = mainGo->AddComponent<engine::SkeletonAnimation>();
    mainSkeleton->SetSkeletonDataAsset(engine::SkeletonData::Parse(kTowerJson, "main"));
    auto* mainTower = mainGo->AddComponent<MainTowerRenderer>();
    mainTower->_skeletonAnim = mainSkeleton;
    // Linked before Bind, so that the set-up of the run already reaches the main tower and gives
    // it level 1 for a stored 0.
    shelter->Renderer()->_mainTowerRenderer = mainTower;
    std::shared_ptr<StatsManager> sheet = Bind({0, 0, 1, 0});
    ASSERT_EQ(mainTower->Level(), 1);

    EXPECT_TRUE(battle->UpdateStat({EventStatsReward::AllTowerLevelUp, "1"}));
    // The sheet has the new levels at once, while the towers reach theirs when their animations
    // end. Stored 1 corresponds to tower level 2.
    EXPECT_EQ(sheet->GetTowerLevel(0), 1);
    EXPECT_EQ(sheet->GetTowerLevel(2), 2);
    EXPECT_EQ(sheet->MainTowerLevel(), 1);
    EXPECT_TRUE(battle->Pause);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(TowerAt(i)->IsUpgrading()) << i;
    EXPECT_EQ(::Playing(mainSkeleton), "upgrade_lv1");
    // Long enough for the slowest upgrade: the third tower goes to level 3 and needs 2.167 s, the
    // others 1.667 s.
    Seconds(2.3f);
    EXPECT_FALSE(battle->Pause);
    const int32_t levels[] = {2, 2, 3, 2};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(TowerAt(i)->Level(), levels[i]) << i;
    EXPECT_EQ(mainTower->Level(), 2);

    // A finished battle upgrades nothing: the towers take the new levels at once, unpaused.
    battle->BattleWin();
    // Cleared by hand after the win, so that the check below can tell whether the level-up itself
    // pauses the battle.
    battle->Pause = false;
    EXPECT_TRUE(battle->UpdateStat({EventStatsReward::AllTowerLevelUp, "1"}));
    EXPECT_FALSE(battle->Pause);
    // One more level each, which takes the third tower to the top level 4. No frame has run since
    // the call, so the levels and the main tower's idle look must be there at once.
    const int32_t next[] = {3, 3, 4, 3};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(TowerAt(i)->IsUpgrading()) << i;
        EXPECT_EQ(TowerAt(i)->Level(), next[i]) << i;
    }
    EXPECT_EQ(mainTower->Level(), 3);
    EXPECT_EQ(::Playing(mainSkeleton), "idle_lv3");
}

}  // namespace
