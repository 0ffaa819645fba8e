// Battlefield test fixture: a battle scene in miniature (battle manager, shelter with its four sides and
// paths inside, one spawn group per side, enemy list, enemy scale, templates of three enemy kinds and a
// shelter look) on the simulated clock, and an enemy look that records what it is told. Tests tick
// enemies with UpdateDt directly; no frame runs unless a test asks for one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Enum.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Enemy.h"
#include "game/Battle/EnemyManager.h"
#include "game/Battle/EnvironmentScale.h"
#include "game/Battle/HealthBar.h"
#include "game/Battle/Renderer/EnemyRenderer.h"
#include "game/Battle/Renderer/ShelterRenderer.h"
#include "game/Battle/Shelter.h"
#include "game/Battle/ShelterOutsidePoint.h"
#include "game/Battle/ShelterPointGroup.h"
#include "game/Battle/Sound/ZombieSound.h"
#include "game/Battle/SpawnMachine.h"
#include "game/Battle/SpawnPoint.h"
#include "game/Battle/SpawnPointGroup.h"
#include "game/Config/ConfigManager.h"
#include "game/ResourceManager.h"
#include "support/Headless.h"

namespace battlefield {

// The battle manager's kill handler, which a battle's start sets; tests set their own.
std::function<void(Vantor::EnemyId)>& KillHandlerOf(Vantor::BattleManager& battle);

// Records every call the enemy makes on its look, by name ("ChangeDirection" with its facing).
class RecordingEnemyRenderer : public Vantor::EnemyRenderer {
  public:
    void ChangeState(int32_t) override { calls.push_back("ChangeState"); }
    void ChangeDirection(Vantor::Direction d) override {
        calls.push_back("ChangeDirection " + engine::EnumName(d));
    }
    void TakeDamage() override { calls.push_back("TakeDamage"); }
    void PlayAppear() override { calls.push_back("PlayAppear"); }
    void PlayWalk() override { calls.push_back("PlayWalk"); }
    void Attack() override { calls.push_back("Attack"); }
    void PlayDie() override { calls.push_back("PlayDie"); }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
    std::vector<std::string> calls;
};

// Enemy kinds with table rows: Zombie1 (100 hp, speed 50, damage 10), Elite1, Boss1. Boss2 has a
// template but no row; Zombie2 has neither.
inline constexpr const char* kConfigEnemy =
    "Id\tMaxHp\tSpeed\tDamage\tExp\tGold\n"
    "Zombie1\t100\t50\t10\t1\t2\n"
    "Elite1\t300\t25\t20\t5\t5\n"
    "Boss1\t1000\t10\t50\t20\t20\n";

// On any headless fixture (the save fixture for tests that need the player's stores).
template <class Base>
class BattlefieldTestOn : public Base {
  protected:
    using Side = Vantor::Shelter::TargetPointGroup;

    void SetUp() override {
        Base::SetUp();
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<Vantor::ConfigManager>();
        config->_lstAssets = {{"ConfigEnemy", kConfigEnemy}};
        Vantor::ConfigManager::Init();
        resources = engine::GameObject::Create("ResourceManager")->AddComponent<Vantor::ResourceManager>();
        battle = engine::GameObject::Create("BattleManager")->AddComponent<Vantor::BattleManager>();
        battle->Pause = true;  // frames never tick the field by themselves
        enemies = engine::GameObject::Create("EnemyManager")->AddComponent<Vantor::EnemyManager>();
        scale = engine::GameObject::Create("EnvironmentScale")->AddComponent<Vantor::EnvironmentScale>();
        BuildShelter();
        BuildSpawner();
        for (Vantor::EnemyId id : {Vantor::EnemyId::Zombie1, Vantor::EnemyId::Elite1, Vantor::EnemyId::Boss1,
                                   Vantor::EnemyId::Boss2})
            MakeTemplate(id);
        auto* lookTemplate = engine::GameObject::Create("Chapter1");
        lookTemplate->SetActive(false);
        resources->_lstShelterPrefabs.emplace_back(lookTemplate->AddComponent<Vantor::ShelterRenderer>());
        shelter->Setup(1, 1000, 1000);
    }

    // The wall stretch of a side: Up y = 2, Down y = -2 (x from -1 to 1); Left x = -2, Right x = 2 (y from
    // -1 to 1). Each side's path inside: its point at half way, then the centre.
    void BuildShelter() {
        auto* go = engine::GameObject::Create("Shelter");
        shelter = go->AddComponent<Vantor::Shelter>();
        auto* barGo = engine::GameObject::Create("HealthBar", go->transform());
        bar = barGo->AddComponent<Vantor::HealthBar>();
        bar->_tranScale = engine::GameObject::Create("Fill", barGo->transform())->transform();
        shelter->_healBar = bar;
        const engine::Vector3 a[] = {{-1, 2}, {-1, -2}, {-2, -1}, {2, -1}};
        const engine::Vector3 b[] = {{1, 2}, {1, -2}, {-2, 1}, {2, 1}};
        const engine::Vector3 half[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        for (int side = 0; side < 4; ++side) {
            auto* groupGo = engine::GameObject::Create("Side" + std::to_string(side), go->transform());
            auto* group = groupGo->AddComponent<Vantor::ShelterPointGroup>();
            auto* pointGo = engine::GameObject::Create("Point", groupGo->transform());
            auto* point = pointGo->AddComponent<Vantor::ShelterOutsidePoint>();
            point->_group = group;
            point->_pointA = Marker(pointGo, "A", a[side]);
            point->_pointB = Marker(pointGo, "B", b[side]);
            point->_lstPathToInside = {Marker(pointGo, "Half", half[side]),
                                       Marker(pointGo, "Centre", {0, 0})};
            group->_lstPoints = {point};
            shelter->_lstTargetPointGroup.emplace_back(group);
            outside[side] = point;
        }
        battle->_shelter = shelter;
    }

    void BuildSpawner() {
        auto* go = engine::GameObject::Create("SpawnMachine");
        spawner = go->AddComponent<Vantor::SpawnMachine>();
        container = engine::GameObject::Create("Enemies")->transform();
        spawner->_transEnemyContainer = container;
        battle->_spawnMachine = spawner;
    }

    // A spawn group of one spawn point at `at`, attacking `side`; the spawner's only group unless more
    // are added.
    Vantor::SpawnPointGroup* AddGroup(Side side, engine::Vector3 at) {
        auto* go = engine::GameObject::Create("Group", spawner->transform());
        auto* group = go->AddComponent<Vantor::SpawnPointGroup>();
        group->_targetGroup = side;
        auto* point =
            engine::GameObject::Create("SpawnPoint", go->transform())->AddComponent<Vantor::SpawnPoint>();
        point->transform()->SetPosition(at);
        point->_group = group;
        group->_lstSpawnPoints = {point};
        spawner->_lstSpawnGroups.emplace_back(group);
        return group;
    }

    // An inactive template named after the kind: the enemy, its recording look with a skeleton, an aim
    // point half a unit up, and sounds (blow sfx_bullet_hit, death enemy_die, a walk loop every 0.5 s).
    Vantor::Enemy* MakeTemplate(Vantor::EnemyId id) {
        auto* go = engine::GameObject::Create(engine::EnumName(id));
        go->SetActive(false);
        auto* enemy = go->AddComponent<Vantor::Enemy>();
        enemy->_enemyId = id;
        auto* lookGo = engine::GameObject::Create("Look", go->transform());
        auto* look = lookGo->AddComponent<RecordingEnemyRenderer>();
        look->_skeletonAnim = lookGo->AddComponent<engine::SkeletonAnimation>();
        look->_enemy = enemy;
        enemy->_renderer = look;
        enemy->_transProjectileTargetPoint = Marker(go, "Aim", {0, 0.5f});
        auto* sound = go->AddComponent<Vantor::ZombieSound>();
        sound->_attackName = Vantor::SFXName::sfx_bullet_hit;
        sound->_deadName = Vantor::SFXName::enemy_die;
        Vantor::SoundLoop walk;
        walk.Enable = true;
        walk.Sound = Vantor::SFXName::character_walk1;
        walk.LoopTime = 0.5f;
        sound->_soundWalk = walk;
        enemy->_sound = sound;
        resources->_lstEnemyPrefabs.emplace_back(enemy);
        return enemy;
    }

    static engine::Transform* Marker(engine::GameObject* parent, const std::string& name,
                                     engine::Vector3 at) {
        engine::Transform* t = engine::GameObject::Create(name, parent->transform())->transform();
        t->SetPosition(at);
        return t;
    }

    static RecordingEnemyRenderer* Look(const Vantor::Enemy* enemy) {
        return dynamic_cast<RecordingEnemyRenderer*>(enemy->Renderer());
    }
    static float TimeScale(const Vantor::Enemy* enemy) {
        return enemy->Renderer()->SkeletonAnim()->timeScale();
    }

    // `n` battle ticks of `dt` seconds.
    static void Tick(Vantor::Enemy* enemy, float dt, int n = 1) {
        for (int i = 0; i < n; ++i) enemy->UpdateDt(dt);
    }
    // Ticks until the state is `state` (or `maxTicks` ran); whether it got there.
    static bool TickUntil(Vantor::Enemy* enemy, Vantor::Enemy::State state, float dt = 1.f / 60,
                          int maxTicks = 100000) {
        for (int i = 0; i < maxTicks && enemy->CurState() != state; ++i) enemy->UpdateDt(dt);
        return enemy->CurState() == state;
    }
    // A hit of `value` points with no element and no crit, pushed by `push`.
    static void Hit(Vantor::Enemy* enemy, double value, engine::Vector3 push = {}) {
        Vantor::DamageValue hit;
        hit.Value = value;
        enemy->TakeDamage(hit, push);
    }

    // How many entries of the enemy list are this enemy in its current life.
    int Listed(const Vantor::Enemy* enemy) const {
        int n = 0;
        for (const auto& e : enemies->LstEnemies()) n += e.Get() == enemy;
        return n;
    }

    Vantor::ResourceManager* resources = nullptr;
    Vantor::BattleManager* battle = nullptr;
    Vantor::EnemyManager* enemies = nullptr;
    Vantor::EnvironmentScale* scale = nullptr;
    Vantor::Shelter* shelter = nullptr;
    Vantor::HealthBar* bar = nullptr;
    Vantor::ShelterOutsidePoint* outside[4] = {};
    Vantor::SpawnMachine* spawner = nullptr;
    engine::Transform* container = nullptr;
};

using BattlefieldTest = BattlefieldTestOn<testsupport::HeadlessTest>;

}  // namespace battlefield
