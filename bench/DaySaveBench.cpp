// The day loop's save of a new day: main-thread cost of one SaveProgress (the plan of the game's chapter
// 1, its odds tables and a stat sheet serialised into one write of "SaveData"). Target: 100 us or less.
// Run it from a folder on the real disk (the database is made in the working folder).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/FullStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/time/Time.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"

namespace {

using namespace Vantor;

void BM_DaySave_MainThread(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::current_path() / "day-save-bench";
    engine::Debug::SetQuiet(true);
    PlayerDataManager* manager = benchsupport::SetUpPlayerData(dir);
    auto* days = engine::GameObject::Create("DaySystem")->AddComponent<DaySystemManager>();
    auto* battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
    auto sheet = std::make_shared<StatsManager>(120.f, 1500.f, 1500.f, 30, 0, days);
    sheet->RecruitASurvivor(SurvivorId::Man);
    sheet->RecruitASurvivor(SurvivorId::Doctor);
    battle->InitStatManager(sheet, 1);
    days->Init();
    days->NextDay().Forget();  // day 1, drawn and played (no panel: its line ends at once)

    int n = 0;
    for (auto _ : state) {
        days->SaveProgress();
        if (++n % 256 == 0) {
            state.PauseTiming();
            engine::SaveStore::WaitCommitted();  // keeps the writer's queue short, as one save a day would
            state.ResumeTiming();
        }
    }
    engine::SaveStore::WaitCommitted();
    if (!manager->SaveData->HaveResumableSaveData()) state.SkipWithError("the saved run does not resume");
    state.counters["plan_days"] = static_cast<double>(days->DctDayEvent().size());

    benchsupport::TearDownPlayerData(dir);
}
BENCHMARK(BM_DaySave_MainThread)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
