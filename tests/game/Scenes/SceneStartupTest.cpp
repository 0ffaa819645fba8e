// scene_main and scene_battle as the game builds them: the start-up chain on a real store and the real
// tables, the round trip between the scenes, and a start-up that fails half-way.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "engine/time/Time.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/Utils/GlobalData.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/ResourceManager.h"
#include "game/SceneMain.h"
#include "game/Scenes/SceneMainBuilder.h"
#include "game/UI/Main/TabBarGlobalManager.h"
#include "game/UI/Main/TabBarItem.h"
#include "game/UI/Main/UIVantorGlobal.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/GameScene.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using namespace Vantor;

class SceneStartupTest : public testsupport::GameSceneTest {
  protected:
    bool StartMain(int loadedBefore = 0) {
        if (!SceneManager::LoadSceneNow("scene_main")) return false;
        return RunUntilReal([&] { return Events("main_menu_loaded") > loadedBefore; });
    }
    static std::string Active() { return SceneManager::GetActiveScene().name(); }
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> out;
        for (const auto& l : log_)
            if (l.level >= engine::LogLevel::Error) out.push_back(l.text);
        return out;
    }
};

TEST_F(SceneStartupTest, FirstStartOnAnEmptyStoreOpensTheMenu) {
    ASSERT_TRUE(StartMain()) << "the start-up chain did not finish";
    EXPECT_EQ(Events("main_menu_loaded"), 1);

    // Tables and stores are loaded.
    ASSERT_NE(ConfigManager::Equipment(), nullptr);
    EXPECT_FALSE(ConfigManager::Equipment()->Records().empty());
    PlayerDataManager* data = PlayerDataManager::GetReady();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->MilestoneReward->GetAdventureChapter(), 1);

    // The adventure tab is the active one and its popup is shown.
    UIVantorGlobal* global = UIVantorGlobal::Instance();
    ASSERT_NE(global, nullptr);
    ASSERT_TRUE(global->_uiMainMenu);
    ASSERT_TRUE(global->_uiMainMenu->_curTab);
    EXPECT_EQ(global->_uiMainMenu->_curTab->State(), TabBarState::Adventure);
    EXPECT_TRUE(RunUntilReal([] { return Orvik::UIManager::GetVisiblePopup("Adventure") != nullptr; }));

    // HUD, currency bars, banner of chapter 1 and the menu music.
    ASSERT_TRUE(global->ObjCurrencyContainer);
    EXPECT_TRUE(global->ObjCurrencyContainer->activeSelf());
    auto* entry = engine::FindObjectOfType<SceneMain>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->_sprChapterBanner);
    ASSERT_NE(entry->_sprChapterBanner->sprite(), nullptr);
    EXPECT_EQ(entry->_sprChapterBanner->sprite()->name(), "Chapter1");
    ASSERT_NE(Orvik::AudioManager::Instance(), nullptr);
    EXPECT_TRUE(Orvik::AudioManager::Instance()->IsMusicPlaying("bg_menu"));
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);

    // Until here nothing went wrong. (A first launch goes on into scene_battle by itself.)
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{}) << "the menu starts clean";
}

// Energy with a pacing of one second whose every change moves the wall clock on by a second: each
// Recover call raises one event, so the event count is the number of running loops times seconds.
TEST_F(SceneStartupTest, ARoundTripThroughTheBattleSceneKeepsOneOfEachManager) {
    ASSERT_TRUE(StartMain());
    engine::Ref<PlayerDataManager> first(PlayerDataManager::GetReady());
    ASSERT_TRUE(first);

    engine::SceneTransition::LoadScene("scene_battle");
    ASSERT_TRUE(
        RunUntilReal([] { return Active() == "scene_battle" && !engine::SceneTransition::IsRunning(); }));
    EXPECT_EQ(Events("gameplay_started"), 1);
    EXPECT_TRUE(RunUntilReal([] { return Orvik::UIManager::GetVisiblePopup("Battle") != nullptr; }))
        << "the run screen opens";
    ASSERT_TRUE(first) << "the player data survives the change to the battle scene";
    EXPECT_NE(Orvik::AudioManager::Instance(), nullptr);
    EXPECT_NE(ResourceManager::Instance(), nullptr);

    engine::SceneTransition::LoadScene("scene_main");
    ASSERT_TRUE(RunUntilReal([&] { return Events("main_menu_loaded") == 2; }));
    EXPECT_TRUE(first);
    EXPECT_EQ(engine::FindObjectsOfType<PlayerDataManager>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Orvik::AudioManager>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<ResourceManager>(true).size(), 1u);
    for (const auto& l : log_) EXPECT_EQ(l.text.find("Already has intsance"), std::string::npos) << l.text;
    ASSERT_EQ(PlayerDataManager::GetReady(), first.Get());

    PlayerEnergy& energy = *first->Energy;
    energy.GetLocalModel()->Pacing = 1;
    energy.GetLocalModel()->Capping = 1000;
    energy.GetLocalModel()->LastRecoverTime = engine::WallClock::UtcNowMilliseconds() / 1000 - 1;
    engine::WallClock::SetFake(engine::WallClock::UtcNowMilliseconds());
    int changes = 0;
    energy.OnEnergyChanged.Subscribe([&](int32_t) {
        ++changes;
        engine::WallClock::Advance(1000);
    });
    Frames(60 * 3 + 30);  // 3.5 s of scaled time
    engine::WallClock::SetFake(std::nullopt);
    EXPECT_EQ(changes, 3) << "one energy loop runs";
}

TEST_F(SceneStartupTest, AFailedStartUpEndsTheChainWithoutMusicOrAnalytics) {
    struct Case {
        const char* name;
        bool keptManagers;  // false: no PlayerDataManager
        bool shell;         // false: no UIVantorGlobal for the tab step
    };
    for (const Case c : {Case{"no player data manager", false, false}, Case{"no menu shell", true, false}}) {
        SCOPED_TRACE(c.name);
        SceneManager::Register("broken_main", [c](engine::Scene&) {
            if (c.keptManagers) EnsureKeptManagers();
            GameObject::Create("SceneMain")->AddComponent<SceneMain>();
        });
        log_.clear();
        ASSERT_TRUE(SceneManager::LoadSceneNow("broken_main"));
        ASSERT_TRUE(RunUntilReal([&] { return CountLogged(engine::LogLevel::Exception) > 0; }))
            << "the failure is logged as unhandled";
        Frames(30);
        EXPECT_EQ(Events("main_menu_loaded"), 0);
        if (c.keptManagers) {
            ASSERT_NE(Orvik::AudioManager::Instance(), nullptr);
            EXPECT_FALSE(Orvik::AudioManager::Instance()->IsMusicPlaying("bg_menu"));
            // The chain stopped after the player data: the stores are loaded, nothing else ran.
            EXPECT_NE(PlayerDataManager::GetReady(), nullptr);
        }
    }
}

}  // namespace
