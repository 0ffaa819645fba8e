// Fixture of the battle-screen tests: a scene with the game's tables, loaded player stores, the audio
// manager, a battle manager with its camera, and a canvas whose popup database holds "Battle" and the
// result popups; analytics events are recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "framework/Utils/GlobalData.h"
#include "game/Battle/BattleManager.h"
#include "game/Config/ConfigChoiceEventRate.h"
#include "game/Config/ConfigFortuneRate.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRandomEventRate.h"
#include "game/Config/ConfigRandomSkillRate.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/Scenes/BattleTemplates.h"
#include "game/Scenes/CommonTemplates.h"
#include "game/Scenes/ResultTemplates.h"
#include "game/UI/Battle/UIBattlePopup.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/MenuUI.h"
#include "support/SaveFixture.h"

namespace battletest {

// Resets the static state, builds a small battle scene and loads the player data before each test
// body runs. The scene's loader calls Build, which fills the data, battle and popups pointers that
// the helpers and derived fixtures use. ShowBattle, Find and Click then drive the screen as a
// player would, while SaveRun and Stored reach the save data directly. A test that wants a resumed
// run calls SaveRun before ShowBattle. TearDown undoes the static settings so the next test starts
// from its own.
class BattleTest : public testsupport::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The folder is redirected and the caches are emptied before the scene creates anything
        // that could read them.
        engine::DataFolder::SetOverride(dir_);
        Tarnel::LocalPlayerData::ResetForTests();
        Orvik::GlobalData::ClearCacheForTests();
        engine::Audio::UseNullBackend();
        engine::Analytics::SetSink([this](const engine::AnalyticsEvent& e) { events.push_back(e); });
        Vantor::RegisterCommonTemplates();
        Vantor::RegisterResultTemplates();
        Vantor::RegisterBattleTemplates();
        // Build runs inside LoadSceneNow, so the data pointer is set by the time Setup is called
        // on it below.
        engine::SceneManager::Register("battle_test", [this](engine::Scene&) { Build(); });
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("battle_test"));
        Await(data->Setup());
        ASSERT_TRUE(data->IsReady());
        // Events raised while loading are dropped, so Events counts from the start of the test
        // body.
        events.clear();
    }
    void TearDown() override {
        // The sink captures this fixture; it is removed first so that no event reaches it once the
        // fixture is gone.
        engine::Analytics::ResetSink();
        SaveTest::TearDown();
        Tarnel::LocalPlayerData::ResetForTests();
        Orvik::GlobalData::ClearCacheForTests();
        engine::DataFolder::SetOverride({});
    }

    void Build() {
        // The game's own tables, read from the assets folder.
        engine::GameObject::Create("ConfigManager")->AddComponent<Vantor::ConfigManager>();
        // The tables are loaded before the player data is set up, and SaveRun reads its rates from
        // them too.
        Vantor::ConfigManager::Init();
        data = engine::GameObject::Create("PlayerDataManager")->AddComponent<Vantor::PlayerDataManager>();
        engine::GameObject::Create("AudioManager")->AddComponent<Orvik::AudioManager>();
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        battle = engine::GameObject::Create("BattleManager")->AddComponent<Vantor::BattleManager>();
        battle->_camera = cam;
        // The database holds these four popups; a test that needs another adds it, as the settings
        // fixture does.
        auto ui = testsupport::BuildMenuUI(
            testsupport::RegisteredRows({"Battle", "BattleDefeat", "BattleWin", "MessageBox"}), false);
        ui.canvas->AddComponent<engine::CanvasScaler>();
        popups = ui.popups;
    }

    // Shows "Battle" and runs frames until its show has finished.
    Vantor::UIBattlePopup* ShowBattle() {
        Orvik::UIManager::ShowPopup("Battle");
        EXPECT_TRUE(RunUntil([] { return Visible("Battle") != nullptr; }, 600)) << "Battle never showed";
        // Gives null when the popup did not show or is of another class, so callers have to check
        // the result.
        return dynamic_cast<Vantor::UIBattlePopup*>(Visible("Battle"));
    }
    static Orvik::UIPopup* Visible(const std::string& name) {
        return Orvik::UIManager::GetVisiblePopup(name);
    }
    // A saved run of (chapter, day) with the day loop's snapshot filled from the chapter's tables.
    void SaveRun(int chapter, int day, const Vantor::StatManagerSaveModel& stats) {
        using namespace Vantor;
        auto days = std::make_shared<DaySystemSaveModel>();
        days->CurrentChapter = chapter;
        days->CurrentDay = day;
        // Fills the days from 1 to three past the current one. For day 5 that is days 1 to 8: day
        // 1 is Start, days 2 to 8 are Battle, and day 8 alone has IsNail set.
        for (int d = 1; d <= day + 3; ++d) {
            DayEventModel e;
            e.Day = d;
            e.EventType = d == 1 ? EventType::Start : EventType::Battle;
            e.IsShow = true;
            e.IsNail = d == day + 3;
            days->DctDayEvent[d] = e;
        }
        // A chapter without a record in one of the four rate tables leaves that dictionary as
        // constructed, and the others are still filled.
        if (const auto* r = ConfigManager::RandomEventRate()->GetByChapter(chapter))
            days->DctRandomEventRate = r->GetDictRate();
        if (const auto* r = ConfigManager::FortuneRate()->GetByChapter(chapter))
            days->DctFortuneRate = r->GetDictRate();
        if (const auto* r = ConfigManager::ChoiceEventRate()->GetByChapter(chapter))
            days->DctChoiceEventRate = r->GetDictRate();
        if (const auto* r = ConfigManager::RandomSkillRate()->GetByChapter(chapter))
            days->DctRandomSkillRate = r->GetDictRate();
        data->SaveData->SaveDayProgressData(days);
        data->SaveData->SaveStatData(std::make_shared<StatManagerSaveModel>(stats));
        // The run is marked as usable after both of its parts, progress and stats, have been
        // handed over.
        data->SaveData->SetUseSaveData(true);
    }
    // The stored record of key once every queued write is committed.
    std::optional<std::string> Stored(const std::string& key) {
        Await(engine::SaveStore::Flush());
        return Await(engine::SaveStore::Read(key));
    }
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }
    // The first active object named `name` under `under`.
    static engine::GameObject* Find(engine::GameObject* under, const std::string& name) {
        // An inactive object ends the search of its whole subtree, so a button on a hidden panel
        // is not found. The walk is depth first, in child order, with a parent tested before its
        // children.
        if (!under || !under->activeInHierarchy()) return nullptr;
        if (under->name() == name) return under;
        for (int i = 0; i < under->transform()->childCount(); ++i)
            if (auto* g = Find(under->transform()->GetChild(i)->gameObject(), name)) return g;
        return nullptr;
    }
    // Presses the button directly, without a pointer or raycast. A missing object fails the test
    // but returns from Click alone, so the caller runs on. The object found must carry a Button.
    static void Click(engine::GameObject* under, const std::string& name) {
        auto* go = Find(under, name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::Button>()->Press();
    }

    // Set by Build and owned by their scene objects, not by the fixture.
    Vantor::PlayerDataManager* data = nullptr;
    Vantor::BattleManager* battle = nullptr;
    Orvik::UIPopupManager* popups = nullptr;
    std::vector<engine::AnalyticsEvent> events;
};

}  // namespace battletest
