// Loading a generated 5,000-row table text with a unique and a shared index.
#include <benchmark/benchmark.h>

#include <string>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace {

// One row of the benchmark table; the names listed in the macro are the same ones MakeText writes
// in its header line.
struct BenchEnemyRecord {
    int32_t Id = 0;
    std::string Name;
    Vantor::EnemyId Enemy = Vantor::EnemyId::Zombie1;
    Vantor::EnemyType Type = Vantor::EnemyType::Normal;
    float Hp = 0;
    float Speed = 0;
    int32_t Damage = 0;
    bool IsFlying = false;
    std::string Reward;
    TARNEL_CONFIG_RECORD(BenchEnemyRecord, Id, Name, Enemy, Type, Hp, Speed, Damage, IsFlying, Reward)
};

class BenchEnemyTable : public Tarnel::ConfigDataTable<BenchEnemyRecord> {
  public:
    // Runs the base rebuild first, then adds one index per field. Ids run from 1 to 5000 without
    // repeats, while the 30 enemy values each recur on 166 or 167 rows, so that index has to
    // accept duplicates.
    void RebuildIndex() override {
        ConfigDataTable::RebuildIndex();
        RebuildIndexByField<int32_t>("Id", false);
        RebuildIndexByField<Vantor::EnemyId>("Enemy", true);
    }
};

std::string MakeText(int rows) {
    std::string text = "Id\tName\tEnemy\tType\tHp\tSpeed\tDamage\tIsFlying\tReward\n";
    for (int i = 0; i < rows; ++i) {
        auto enemy = static_cast<Vantor::EnemyId>(i % 30);
        auto type = static_cast<Vantor::EnemyType>(i % 3);
        // Row 0 has Id 1, Hp 100.5, Damage 0 and IsFlying 0; row 1 spells the flag as true, so
        // both spellings get parsed. Speed carries a thousands separator.
        text += std::to_string(i + 1) + "\tEnemy " + std::to_string(i) + "\t" + engine::EnumName(enemy) +
                "\t" + engine::EnumName(type) + "\t" + std::to_string(100 + i) + ".5\t1,250.75\t" +
                std::to_string(i % 97) + "\t" + (i % 2 ? "true" : "0") + "\t1:100;2:5_10\n";
    }
    return text;
}

void BM_LoadTable5000(benchmark::State& state) {
    // Built outside the timed loop, so only parsing, indexing and one lookup are measured.
    const std::string text = MakeText(5000);
    for (auto _ : state) {
        BenchEnemyTable table;
        table.LoadFromString(text);
        benchmark::DoNotOptimize(table.GetRecordByIndex<int32_t>("Id", 4999));
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_LoadTable5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
