// PlayerDataManager.Setup on a full store: the game's tables, 500 owned items, every store saved.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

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

// Runs frames (no sleep) until the task ends.
template <class T>
void Drive(engine::Task<T>& task) {
    while (!task.IsCompleted()) engine::Engine::RunFrame();
}

// Fills every store through the game's own operations.
void FillStore(PlayerDataManager& m) {
    const auto& rows = ConfigManager::Equipment()->Records();
    for (int i = 0; i < 500; ++i) {
        const auto& row = rows[static_cast<size_t>(i) % rows.size()];
        m.EquipInven->AddItem(row.Id, static_cast<EquipmentRarity>(i % 5), 1 + i % 10, false);
    }
    m.EquipInven->Save();
    for (size_t i = 0; i < 6; ++i) {
        for (const auto& item : m.EquipInven->Items()) {
            if (ConfigManager::Equipment()->GetById(item.Id)->Type == Define::EquipmentSlotTypes[i]) {
                m.Equipment->Equip(Define::EquipmentSlotTypes[i], item.Uid);
                break;
            }
        }
    }
    m.Gold->Add(1e9, "Test");
    m.Gem->Add(5000, "Test");
    m.EnhanceMat->Add(777, "Test");
    for (int i = 0; i < 20; ++i)
        for (TalentType t : {TalentType::Hp, TalentType::Atk, TalentType::Food}) m.Talent->LevelUp(t);
    m.Energy->Add(17);
    m.MilestoneReward->Update(3, 20);
    m.Profile->SetFirstTimeLogin(false);
    m.Tutorial->SetEquipmentComplete(true);
    auto days = std::make_shared<DaySystemSaveModel>();
    days->CurrentDay = 25;
    days->CurrentChapter = 3;
    for (int32_t d = 1; d <= 60; ++d) {
        DayEventModel e;
        e.Day = d;
        e.EventID = "Event_" + std::to_string(d);
        e.IsShow = true;
        days->DctDayEvent[d] = e;
    }
    for (int k = 0; k < 2; ++k) days->DctRandomEventRate[static_cast<RandomEventType>(k)] = 0.5f;
    for (int k = 0; k < 4; ++k) days->DctFortuneRate[static_cast<RandomEventLuckType>(k)] = 1.f + k;
    for (int k = 0; k < 3; ++k) days->DctChoiceEventRate[static_cast<ChoiceEventLuckType>(k)] = 2.f;
    auto stats = std::make_shared<StatManagerSaveModel>();
    stats->Level = 30;
    for (int k = 0; k < 10; ++k) stats->ListBuffAll.push_back(static_cast<BuffId>(k % 3));
    stats->DictTowerLevel = {{0, 3}, {1, 2}, {2, 1}, {3, 0}};
    m.SaveData->SaveDayProgressData(days);
    m.SaveData->SaveStatData(stats);
    m.SaveData->SetUseSaveData(true);
}

void BM_PlayerDataManagerSetupFullStore(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::current_path() / "player-setup-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::DataFolder::SetOverride(dir);
    engine::Time::UseSimulatedClock(1.f / 60.f);
    engine::Engine::ResetForTests();
    engine::SaveStore::Open(dir / "save.db");
    Tarnel::LocalPlayerData::ResetForTests();
    engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    ConfigManager::Init();
    auto* manager = engine::GameObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
    {
        engine::Task<void> first = manager->Setup();
        Drive(first);
    }
    FillStore(*manager);
    engine::SaveStore::FlushNow();

    size_t items = 0;
    for (auto _ : state) {
        engine::Task<void> setup = manager->Setup();
        Drive(setup);
        items = manager->EquipInven->Items().size();
    }
    if (items != 500 || !manager->SaveData->HaveSaveData())
        state.SkipWithError("the store did not load whole");
    state.counters["items"] = static_cast<double>(items);

    engine::SaveStore::Close();
    engine::Engine::ResetForTests();
    Tarnel::LocalPlayerData::ResetForTests();
    engine::DataFolder::SetOverride({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlayerDataManagerSetupFullStore)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
