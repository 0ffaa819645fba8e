// A full player store for the benchmarks, filled through the game's own operations: `items` owned
// items (every rarity and level up to 10), the first item of each slot type worn, large balances, every
// talent levelled, energy, the first launch and the tutorial done, and a 60-day saved run in chapter 3.
// Milestones are left to the caller.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/save/SaveStore.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DaySystemSaveModel.h"
#include "game/Define.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"

namespace benchsupport {

// Runs frames (no sleep) until the task ends.
template <class T>
void Drive(engine::Task<T>& task) {
    while (!task.IsCompleted()) engine::Engine::RunFrame();
}

// A fresh store in `dir` (emptied), the simulated clock, the game's tables and a set-up player data
// manager, as scene_main makes them.
inline Vantor::PlayerDataManager* SetUpPlayerData(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::DataFolder::SetOverride(dir);
    engine::Time::UseSimulatedClock(1.f / 60.f);
    engine::Engine::ResetForTests();
    engine::SaveStore::Open(dir / "save.db");
    Tarnel::LocalPlayerData::ResetForTests();
    engine::GameObject::Create("ConfigManager")->AddComponent<Vantor::ConfigManager>();
    Vantor::ConfigManager::Init();
    auto* manager =
        engine::GameObject::Create("PlayerDataManager")->AddComponent<Vantor::PlayerDataManager>();
    engine::Task<void> setup = manager->Setup();
    Drive(setup);
    return manager;
}

// Closes what SetUpPlayerData opened and removes `dir`.
inline void TearDownPlayerData(const std::filesystem::path& dir) {
    engine::SaveStore::Close();
    engine::Engine::ResetForTests();
    Tarnel::LocalPlayerData::ResetForTests();
    engine::DataFolder::SetOverride({});
    std::filesystem::remove_all(dir);
}

inline void FillFullStore(Vantor::PlayerDataManager& m, int items) {
    using namespace Vantor;
    const auto& rows = ConfigManager::Equipment()->Records();
    for (int i = 0; i < items; ++i) {
        const auto& row = rows[static_cast<size_t>(i) % rows.size()];
        m.EquipInven->AddItem(row.Id, static_cast<EquipmentRarity>(i % 5), 1 + i % 10, false);
    }
    m.EquipInven->Save();
    for (EquipmentType slot : Define::EquipmentSlotTypes)
        for (const auto& item : m.EquipInven->Items())
            if (ConfigManager::Equipment()->GetById(item.Id)->Type == slot) {
                m.Equipment->Equip(slot, item.Uid);
                break;
            }
    m.Gold->Add(1e9, "Test");
    m.Gem->Add(5000, "Test");
    m.EnhanceMat->Add(777, "Test");
    for (int i = 0; i < 20; ++i)
        for (TalentType t : {TalentType::Hp, TalentType::Atk, TalentType::Food}) m.Talent->LevelUp(t);
    m.Energy->Add(17);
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

}  // namespace benchsupport
