// ConfigManager::Init of the 47 shipped tables (target: 5 ms), from the assets folder and from texts
// already in memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "game/Config/ConfigDialog.h"
#include "game/Config/ConfigManager.h"

namespace {

using Vantor::ConfigManager;

ConfigManager* AddManager() {
    engine::Time::UseSimulatedClock(1.f / 60.f);
    engine::Engine::ResetForTests();
    return engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
}

// Each table's text read from <assets>/config/<asset>.txt, as the game reads it.
void BM_ConfigInitFromAssetsFolder(benchmark::State& state) {
    AddManager();
    for (auto _ : state) {
        ConfigManager::Init();
        benchmark::DoNotOptimize(ConfigManager::Dialog()->GetById("Day1"));
    }
}
BENCHMARK(BM_ConfigInitFromAssetsFolder)->Unit(benchmark::kMillisecond);

// The texts listed on the component: parsing and indexing only.
void BM_ConfigInitFromSceneAssets(benchmark::State& state) {
    ConfigManager* manager = AddManager();
    const std::filesystem::path folder = engine::Platform::AssetsFolder() / "config";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        manager->_lstAssets.push_back({entry.path().stem().string(), text.str()});
    }
    for (auto _ : state) {
        ConfigManager::Init();
        benchmark::DoNotOptimize(ConfigManager::Dialog()->GetById("Day1"));
    }
    state.counters["assets"] = static_cast<double>(manager->_lstAssets.size());
}
BENCHMARK(BM_ConfigInitFromSceneAssets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
