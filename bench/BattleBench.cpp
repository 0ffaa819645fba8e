// A battle day at full load: 1,000 enemies of chapter 1's ten kinds walking to the shelter and striking
// it, each with its trigger body, ticked by the battle manager with one physics step a frame. Two
// phases: all walking (the first seconds after they rise), all striking (at the walls). Each iteration
// is one headless frame: update and physics, nothing drawn (target: 1 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Enemy.h"
#include "game/Battle/EnemyManager.h"
#include "game/Battle/EnvironmentScale.h"
#include "game/Battle/SpawnMachine.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigManager.h"
#include "game/ResourceManager.h"
#include "game/Scenes/BattlefieldTemplates.h"

namespace {

using namespace Vantor;

constexpr float kStep = 0.02f;  // one frame = one physics step
constexpr int kEnemies = 1000;

// The field with `kEnemies` enemies spawned, run for `seconds` so they are in the phase to measure.
BattleManager* BuildBattle(float seconds, bool looks) {
    engine::Time::UseSimulatedClock(kStep);
    engine::Engine::ResetForTests();
    engine::Time::SetFixedDeltaTime(kStep);
    engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    ConfigManager::Init();
    engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    auto* world = engine::GameObject::Create("World");
    auto* battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
    battle->_camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    engine::GameObject::Create("EnvironmentScale")->AddComponent<EnvironmentScale>();
    BuildBattlefield(world, battle);
    // A shelter that never falls, so the enemies keep striking.
    battle->InitStatManager(std::make_shared<StatsManager>(10.f, 1e12f, 1e12f, 0, 0, nullptr), 1);
    static constexpr EnemyId kKinds[] = {
        EnemyId::Zombie1, EnemyId::Zombie2, EnemyId::Zombie3, EnemyId::Zombie4, EnemyId::Zombie5,
        EnemyId::Elite1,  EnemyId::Elite2,  EnemyId::Elite3,  EnemyId::Boss1,   EnemyId::Boss2};
    for (int i = 0; i < kEnemies; ++i) {
        Enemy* enemy = battle->GetSpawnMachine()->Create(kKinds[i % 10]);
        // Without looks the frame is the battle's update and physics alone.
        if (enemy && !looks)
            if (auto* skeleton = enemy->GetComponentInChildren<engine::SkeletonAnimation>())
                skeleton->SetEnabled(false);
    }
    const int frames = static_cast<int>(seconds / kStep);
    for (int i = 0; i < frames; ++i) engine::Engine::RunFrame();
    return battle;
}

void Measure(benchmark::State& state, float seconds, Enemy::State phase, bool looks) {
    BattleManager* battle = BuildBattle(seconds, looks);
    for (auto _ : state) engine::Engine::RunFrame();
    int inPhase = 0;
    for (const auto& ref : EnemyManager::Instance()->LstEnemies())
        if (const Enemy* e = ref.Get(); e && e->CurState() == phase) ++inPhase;
    state.counters["enemies"] = static_cast<double>(EnemyManager::Instance()->LstEnemies().size());
    state.counters["in_phase"] = inPhase;
    benchmark::DoNotOptimize(battle);
}

// Update and physics: the battle tick (states, walking, blows, buffs) and the triggers' step.
void BM_BattleWalking(benchmark::State& state) {
    Measure(state, 1.5f, Enemy::State::Move, false);
}
BENCHMARK(BM_BattleWalking)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_BattleStriking(benchmark::State& state) {
    Measure(state, 30.f, Enemy::State::Attack, false);
}
BENCHMARK(BM_BattleStriking)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The same frames with every enemy's skeleton animating as well (reported, no target).
void BM_BattleWalkingWithLooks(benchmark::State& state) {
    Measure(state, 1.5f, Enemy::State::Move, true);
}
BENCHMARK(BM_BattleWalkingWithLooks)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_BattleStrikingWithLooks(benchmark::State& state) {
    Measure(state, 30.f, Enemy::State::Attack, true);
}
BENCHMARK(BM_BattleStrikingWithLooks)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
