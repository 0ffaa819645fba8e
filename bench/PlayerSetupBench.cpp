// PlayerDataManager.Setup on a full store: the game's tables, 500 owned items, every store saved.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/FullStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/save/SaveStore.h"
#include "engine/time/Time.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"

namespace {

using namespace Vantor;

// Fills every store through the game's own operations.
void FillStore(PlayerDataManager& m) {
    benchsupport::FillFullStore(m, 500);
    m.MilestoneReward->Update(3, 20);
}

// Setup runs again and again on one manager over the same saved data, so each pass has the same
// 500 items to load. Filling and flushing come before the loop and stay out of the timing.
void BM_PlayerDataManagerSetupFullStore(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::current_path() / "player-setup-bench";
    PlayerDataManager* manager = benchsupport::SetUpPlayerData(dir);
    FillStore(*manager);
    // Waits until the filled store is written out, so the writes queued by the fill do not run
    // alongside the first timed Setup.
    engine::SaveStore::FlushNow();

    size_t items = 0;
    for (auto _ : state) {
        engine::Task<void> setup = manager->Setup();
        benchsupport::Drive(setup);
        items = manager->EquipInven->Items().size();
    }
    // Looks at the result of the last Setup, after the timing. A store that came back partly
    // loaded would give a fast but meaningless figure, so it is reported as an error.
    if (items != 500 || !manager->SaveData->HaveSaveData())
        state.SkipWithError("the store did not load whole");
    state.counters["items"] = static_cast<double>(items);

    benchsupport::TearDownPlayerData(dir);
}
BENCHMARK(BM_PlayerDataManagerSetupFullStore)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
