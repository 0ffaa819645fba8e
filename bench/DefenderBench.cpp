// The heaviest battle at ten times the tables' load: 1,000 enemies at the shelter, 500 projectiles in
// the air (bullets, cyclones, ice bombs and mortar shells that burst into explosions), the four towers at
// levels 1 to 4, six survivors and the hero with every skill. The shelter never falls and the enemies
// never die, so the load holds; every frame tops the projectiles up to 500 from the shelter. Each
// iteration is one frame: update and physics with nothing drawn (target: 2 ms), and the same frame drawn
// by the software renderer at 1080 x 1920 (reported).
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>

#include "bench/FullStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Enemy.h"
#include "game/Battle/EnemyManager.h"
#include "game/Battle/EnvironmentScale.h"
#include "game/Battle/Hero.h"
#include "game/Battle/Projectile/ProjectileManager.h"
#include "game/Battle/SpawnMachine.h"
#include "game/Battle/StatsManager.h"
#include "game/Battle/VantorExplosionManager.h"
#include "game/Config/ConfigManager.h"
#include "game/ResourceManager.h"
#include "game/Scenes/BattlefieldTemplates.h"

namespace {

using namespace Vantor;

constexpr float kStep = 0.02f;  // one frame = one physics step
constexpr int kEnemies = 1000;
constexpr size_t kProjectiles = 500;
constexpr std::array<ProjectileId, 10> kShots = {
    ProjectileId::Bullet,     ProjectileId::Cyclone, ProjectileId::DryIceBomb, ProjectileId::Bullet,
    ProjectileId::Cyclone,    ProjectileId::Mortar,  ProjectileId::IceBullet,  ProjectileId::Cyclone,
    ProjectileId::ThermoBomb, ProjectileId::Cyclone};

size_t LiveProjectiles() {
    size_t live = 0;
    for (const auto& entry : engine::EnumEntries<ProjectileId>())
        if (auto* pool = ProjectileManager::Instance()->Pool(entry.value))
            live += pool->TotalCount() - pool->FreeCount();
    return live;
}

size_t LiveExplosions() {
    size_t live = 0;
    for (const auto& entry : engine::EnumEntries<ExplosionId>())
        if (auto* pool = VantorExplosionManager::Instance()->Pool(entry.value))
            live += pool->TotalCount() - pool->FreeCount();
    return live;
}

// Fires from the shelter at enemies, in turn, until 500 projectiles fly.
void TopUp(int& next) {
    const auto& enemies = EnemyManager::Instance()->LstEnemies();
    if (enemies.empty()) return;
    Unit* hero = BattleManager::Instance()->Hero();
    for (size_t live = LiveProjectiles(); live < kProjectiles; ++live, ++next) {
        Enemy* target = enemies[static_cast<size_t>(next) % enemies.size()].Get();
        if (!target) continue;
        const ProjectileId id = kShots[static_cast<size_t>(next) % kShots.size()];
        const engine::Vector3 from{0.4f * static_cast<float>(next % 9 - 4), 0.6f, 0};
        ProjectileManager::Instance()->Fire(id, from, target->ProjectileTargetPoint(), hero, target,
                                            DamageValue{{}, 1, DamageCritType::Normal, DamageElement::Phys},
                                            HeroSkillId::None, false);
    }
}

std::filesystem::path StoreDir() {
    return std::filesystem::current_path() / "defender-bench";
}

void BuildBattle() {
    // One seed, so every run fights the same battle and runs compare.
    engine::Random::SetGlobalSeed(20261228);
    // The player's stores, as in a run: the battle's gold goes to them.
    benchsupport::SetUpPlayerData(StoreDir());
    engine::Time::UseSimulatedClock(kStep);
    engine::Time::SetFixedDeltaTime(kStep);
    engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    auto* world = engine::GameObject::Create("World");
    auto* battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
    auto* camGo = engine::GameObject::Create("Camera");
    battle->_camera = camGo->AddComponent<engine::Camera>();
    battle->_camera->SetOrthographicSize(9);
    camGo->transform()->SetPosition({0, 0, -10});
    engine::GameObject::Create("EnvironmentScale")->AddComponent<EnvironmentScale>();
    BuildBattlefield(world, battle);
    auto sheet = std::make_shared<StatsManager>(30.f, 1e12f, 1e12f, 0, 0, nullptr);
    sheet->SetNewDictTower({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    sheet->AddSurvivorLimit(6);
    for (SurvivorId id : {SurvivorId::Man, SurvivorId::Woman, SurvivorId::Doctor, SurvivorId::Engineer,
                          SurvivorId::Scavenger, SurvivorId::Veteran})
        sheet->RecruitASurvivor(id);
    for (HeroSkillId id :
         {HeroSkillId::SkillTB, HeroSkillId::SkillDIB, HeroSkillId::SkillEMS, HeroSkillId::SkillCC})
        sheet->UnlockSkill(id);
    sheet->AddSkillBuff(HeroSkillBuffId::GunExplosion);
    battle->InitStatManager(sheet, 1);
    battle->Play("C1_Battle1", 1, 2, false);
    // Enemies that never die keep the crowd whole.
    EnvironmentScale::Instance()->EnemyHpScale = 1e9f;
    static constexpr EnemyId kKinds[] = {
        EnemyId::Zombie1, EnemyId::Zombie2, EnemyId::Zombie3, EnemyId::Zombie4, EnemyId::Zombie5,
        EnemyId::Elite1,  EnemyId::Elite2,  EnemyId::Elite3,  EnemyId::Boss1,   EnemyId::Boss2};
    for (int i = 0; i < kEnemies; ++i) battle->GetSpawnMachine()->Create(kKinds[i % 10]);
    // Into the fight: the enemies at the walls, the defenders shooting, the first shells burst.
    int next = 0;
    for (int i = 0; i < static_cast<int>(20.f / kStep); ++i) {
        TopUp(next);
        engine::Engine::RunFrame();
    }
}

// With a `backend`, the field is drawn from the first measured frame on (the fight before it runs
// undrawn, so only the measured frames pay for the pictures).
void Measure(benchmark::State& state, std::unique_ptr<engine::Renderer> backend) {
    BuildBattle();
    if (backend) {
        engine::Renderer::Install(std::move(backend));
        engine::Renderer::RenderFrame();  // uploads happen once, outside the timing
    }
    int next = 0;
    size_t explosions = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TopUp(next);
        state.ResumeTiming();
        engine::Engine::RunFrame();
        explosions += LiveExplosions();
        ++frames;
    }
    state.counters["enemies"] = static_cast<double>(EnemyManager::Instance()->LstEnemies().size());
    state.counters["projectiles"] = static_cast<double>(LiveProjectiles());
    state.counters["explosions_per_frame"] = frames ? static_cast<double>(explosions) / frames : 0;
    benchsupport::TearDownPlayerData(StoreDir());
}

void BM_HeaviestBattle_UpdatePhysics(benchmark::State& state) {
    Measure(state, nullptr);
}
BENCHMARK(BM_HeaviestBattle_UpdatePhysics)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_HeaviestBattle_Software1080x1920(benchmark::State& state) {
    Measure(state, engine::CreateOffscreenRenderer(1080, 1920));
}
BENCHMARK(BM_HeaviestBattle_Software1080x1920)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
