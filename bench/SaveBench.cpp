// Save store: main-thread cost of one save, and the time until a save is committed and synced.
// Run it from a folder on the real disk (the database is made in the working folder).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/time/Time.h"
#include "kit/LocalPlayerData/Implements/PlayerCurrencies.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace {

struct BenchItem {
    std::string Uid;
    std::string Id;
    int Level = 1;
    int Rarity = 0;
    VANTOR_JSON_FIELDS(Uid, Id, Level, Rarity)
};

// About the size of a well-filled equipment inventory (200 items, 14 KB of text).
struct BenchInventory : Tarnel::LocalBaseModel {
    std::vector<BenchItem> Items;
    VANTOR_JSON_FIELDS_WITH_BASE(Tarnel::LocalBaseModel, Items)
};

class BenchInventoryStore : public Tarnel::PlayerBase<BenchInventory> {
  public:
    BenchInventoryStore() : PlayerBase("EquipInven") {}
};

// A fresh database in the working folder, removed at the end.
struct BenchDb {
    BenchDb() {
        std::string tmpl = (std::filesystem::current_path() / "savebench-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        engine::Debug::SetQuiet(true);
        engine::Time::UseSimulatedClock(1.f / 60.f);
        engine::SaveStore::Open(dir / "save.db");
    }
    ~BenchDb() {
        engine::SaveStore::Close();
        std::filesystem::remove_all(dir);
    }
    template <class T>
    void Await(engine::Task<T>& t) {
        while (!t.IsCompleted()) {
            engine::Engine::RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    std::filesystem::path dir;
};

void BM_SaveCurrencies_MainThread(benchmark::State& state) {
    BenchDb db;
    auto init = Tarnel::LocalPlayerData::Init({{"Gold", 100}, {"Gem", 5}, {"EnhanceMat", 0}});
    db.Await(init);
    auto& currencies = *Tarnel::LocalPlayerData::Currencies;
    double gold = 0;
    int n = 0;
    for (auto _ : state) {
        currencies.UpdateCurrency(Tarnel::CurrencyUpdateData{"Gold", gold += 1});
        if (++n % 256 == 0) {
            state.PauseTiming();
            engine::SaveStore::WaitCommitted();  // keeps the queue short, as a game's pace would
            state.ResumeTiming();
        }
    }
    engine::SaveStore::WaitCommitted();
    Tarnel::LocalPlayerData::ResetForTests();
}
BENCHMARK(BM_SaveCurrencies_MainThread);

void BM_SaveInventory_MainThread(benchmark::State& state) {
    BenchDb db;
    BenchInventoryStore store;
    auto load = store.Load();
    db.Await(load);
    for (int i = 0; i < 200; ++i)
        store.GetLocalModel()->Items.push_back(
            {"uid-" + std::to_string(i) + "-0123456789abcdef", "W" + std::to_string(i % 40), i % 30, i % 5});
    int n = 0;
    for (auto _ : state) {
        store.GetLocalModel()->Items[0].Level = n;
        store.Save();
        if (++n % 64 == 0) {
            state.PauseTiming();
            engine::SaveStore::WaitCommitted();
            state.ResumeTiming();
        }
    }
    engine::SaveStore::WaitCommitted();
}
BENCHMARK(BM_SaveInventory_MainThread);

// The serialising part of the inventory save alone.
void BM_SerializeInventory(benchmark::State& state) {
    BenchInventory model;
    for (int i = 0; i < 200; ++i)
        model.Items.push_back(
            {"uid-" + std::to_string(i) + "-0123456789abcdef", "W" + std::to_string(i % 40), i % 30, i % 5});
    for (auto _ : state) benchmark::DoNotOptimize(Tarnel::LocalPlayerData::Serialize(model));
}
BENCHMARK(BM_SerializeInventory);

// From the call until the write is committed (it survives the process being killed).
void BM_SaveUntilCommitted(benchmark::State& state) {
    BenchDb db;
    BenchInventory model;
    model.Items.resize(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        Tarnel::LocalPlayerData::UpdatePlayerData("EquipInven", model, nullptr);
        engine::SaveStore::WaitCommitted();
    }
}
BENCHMARK(BM_SaveUntilCommitted)->Arg(3)->Arg(200)->UseRealTime()->Unit(benchmark::kMillisecond);

// From the call until the write is synced to the disk (it survives a power loss).
void BM_SaveUntilSynced(benchmark::State& state) {
    BenchDb db;
    BenchInventory model;
    model.Items.resize(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        Tarnel::LocalPlayerData::UpdatePlayerData("EquipInven", model, nullptr);
        engine::SaveStore::FlushNow();
    }
}
BENCHMARK(BM_SaveUntilSynced)->Arg(3)->Arg(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
