// Fixture of the menu-flow tests: scene_main with small game tables, loaded player stores, a canvas with
// the UI manager and the popup database of the real templates, an analytics recorder, and an empty
// scene_battle to go to.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/Scenes/AdventureTemplates.h"
#include "game/Scenes/CommonTemplates.h"
#include "game/Scenes/EquipmentTemplates.h"
#include "game/Scenes/ResultTemplates.h"
#include "game/Scenes/RewardTemplates.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/MenuUI.h"
#include "support/SaveFixture.h"

namespace flowtest {

// One analytics event, cut down to what the tests compare. Equality is defaulted so that a whole
// vector of events can be checked in one EXPECT_EQ, which also fixes their number and order.
struct Event {
    std::string name;
    std::string param;  // the first parameter's value, or empty
    bool operator==(const Event&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << e.name << "(" << e.param << ")";
}

// Base of the popup tests. SetUp loads scene_main through BuildMain, and the helpers below drive
// its popups by running frames and polling the UI manager, so a test reads as show, wait, check.
class FlowTest : public testsupport::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The folder and the reset come before the scene load and Setup, so the stores start from
        // this test's own folder and not from state left by an earlier test.
        engine::DataFolder::SetOverride(dir_);
        Tarnel::LocalPlayerData::ResetForTests();
        // The sink captures this fixture, so it has to be taken out before the fixture is
        // destroyed; TearDown does that.
        engine::Analytics::SetSink([this](const engine::AnalyticsEvent& e) {
            events.push_back({e.name, e.params.empty() ? "" : e.params.front().second});
        });
        Vantor::RegisterCommonTemplates();
        Vantor::RegisterAdventureTemplates();
        Vantor::RegisterRewardTemplates();
        Vantor::RegisterResultTemplates();
        Vantor::RegisterEquipmentTemplates();
        // This only registers the builder. BuildMain runs at the load below, and data, popups and
        // canvas are null until then.
        engine::SceneManager::Register("scene_main", [this](engine::Scene&) { BuildMain(); });
        engine::SceneManager::Register("scene_battle",
                                       [](engine::Scene&) { engine::GameObject::Create("Battle"); });
        // A fatal failure here leaves SetUp early and gtest then skips the test body, so no test
        // runs on a null data or on stores that are not ready.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("scene_main"));
        Await(data->Setup());
        ASSERT_TRUE(data->IsReady());
        // A returning player who has done the tutorial; tests opt into the other paths.
        data->Profile->SetFirstTimeLogin(false);
        data->Tutorial->SetEquipmentComplete(true);
        // Loading and the two writes above may have reported or logged something; clearing both
        // lists lets a test compare events exactly and count errors from zero.
        events.clear();
        log_.clear();
    }
    void TearDown() override {
        // The hook is static and would outlive the test, so it is cleared here and not carried
        // into the next one.
        Vantor::PlayerMilestoneReward::ShowRewardPopup = nullptr;
        engine::Analytics::ResetSink();
        SaveTest::TearDown();
        Tarnel::LocalPlayerData::ResetForTests();
        engine::DataFolder::SetOverride({});
    }

    void BuildMain() {
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<Vantor::ConfigManager>();
        // The tables have to be assigned before Init, which is given nothing else to read.
        config->_lstAssets = Tables();
        Vantor::ConfigManager::Init();
        data = engine::GameObject::Create("PlayerDataManager")->AddComponent<Vantor::PlayerDataManager>();
        engine::GameObject::Create("AudioManager")->AddComponent<Orvik::AudioManager>();

        auto ui = testsupport::BuildMenuUI(
            testsupport::RegisteredRows({"Adventure", "MilestoneReward", "Reward", "BattleDefeat",
                                         "BattleWin", "MessageBox", "Equipment", "EquipmentItemInfo",
                                         "HeroStat"}),
            false);
        canvas = ui.canvas;
        canvas->AddComponent<engine::CanvasScaler>();
        popups = ui.popups;
    }

    // Shows a popup and runs frames until its show has finished.
    template <class P>
    P* ShowAndSettle(const std::string& name, std::any param = {}) {
        // The parameter travels as std::any, so any type compiles here; a popup given something
        // other than its own Param shows up later as a logged error.
        Orvik::UIManager::ShowPopup(name, std::move(param));
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // After 600 frames the failure is recorded and the cast of null returns null, which
        // callers have to check.
        EXPECT_TRUE(RunUntil([&] { return Visible(name) != nullptr; }, 600)) << name << " never showed";
        return dynamic_cast<P*>(Visible(name));
    }
    // Runs frames until the popup is visible (at most 10 s).
    template <class P>
    P* WaitVisible(const std::string& name) {
        EXPECT_TRUE(RunUntil([&] { return Visible(name) != nullptr; }, 600)) << name << " never showed";
        return dynamic_cast<P*>(Visible(name));
    }
    static Orvik::UIPopup* Visible(const std::string& name) {
        return Orvik::UIManager::GetVisiblePopup(name);
    }
    // The popup object, shown or not (null before its first show).
    template <class P>
    P* Made(const std::string& name) {
        return dynamic_cast<P*>(popups->GetPopup(name));
    }
    // Reports a timeout by returning false and records no failure itself, so callers wrap it in
    // ASSERT_TRUE.
    bool WaitHidden(const std::string& name) {
        return RunUntil([&] { return Visible(name) == nullptr; }, 600);
    }
    Orvik::UIMessageBox* WaitMessageBox() {
        EXPECT_TRUE(RunUntil([&] { return Visible("MessageBox") != nullptr; }, 600));
        return dynamic_cast<Orvik::UIMessageBox*>(Visible("MessageBox"));
    }
    // Time is counted in frames of 1/60 s, and the added half rounds to the nearest: 2.5 s gives
    // 150.5, cut to 150 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // The sound was asked for: its entry got its source (made at the first play), or, without an
    // entry in the sound database, its warning was logged.
    bool PlayedSound(const std::string& name) const {
        // Without an audio manager the entry is null and the log decides. With an entry the log is
        // not consulted, so a known sound that was not played yields false.
        auto* audio = Orvik::AudioManager::Instance();
        if (auto entry = audio ? audio->GetAudioData(name) : nullptr) return static_cast<bool>(entry->source);
        return Logged(engine::LogLevel::Warning, "Sound name" + name + "not found!");
    }
    // The stored record of key once every queued write is committed.
    std::optional<std::string> Stored(const std::string& key) {
        // Without the flush, the read could return the record from before the last write.
        Await(engine::SaveStore::Flush());
        return Await(engine::SaveStore::Read(key));
    }

    static std::vector<Vantor::ConfigTextAsset> Tables() {
        std::string battleReward =
            "Day\tChapter\tMinGold\tMaxGold\tMinMaterial\tMaxMaterial\tRandomEquipment\tEnergy\n";
        // Chapter c, day d pays c * 10 + d gold; chapter 2 has 8 rows.
        for (int c = 1; c <= 2; ++c)
            for (int d = 1; d <= (c == 1 ? 5 : 8); ++d) {
                // MinGold and MaxGold get the same number, which leaves the range a single value:
                // chapter 2, day 3 pays 23.
                const std::string g = std::to_string(c * 10 + d);
                battleReward +=
                    std::to_string(d) + "\t" + std::to_string(c) + "\t" + g + "\t" + g + "\t0\t0\t0\t0\n";
            }
        // The milestone rows drive the claim test: 1_2 gives 100 gold, 1_5 gives gems and 50 gold,
        // 2_3 gives 300 gold, 450 gold in total. Changing a row changes the steps expected there.
        return {
            {"ConfigItemType",
             "ItemType\tSubCategory\tCategory\tEqual\tRangeMin\tRangeMax\tContain\n"
             "Gold\tGold\tCurrency\tGold\t0\t0\t\n"
             "Gem\tGem\tCurrency\tGem\t0\t0\t\n"
             "EnhanceMat\tEnhanceMat\tCurrency\tEnhanceMat\t0\t0\t\n"
             "Energy\tEnergy\tResource\tEnergy\t0\t0\t\n"
             "EquipRan\tEquip\tEquip\t\t0\t0\tequipR\n"
             "Equipment\tEquip\tEquip\t\t0\t0\t_\n"},
            {"ConfigEquipment",
             "Id\tType\tName\tBaseAtk\tRarePerk\tEpicPerk\tLegendaryPerk\tMythicalPerk\n"
             "Helmet_01\tHelmet\tCap\t10\t\t\t\t\n"
             "Armor_01\tArmor\tVest\t20\t\t\t\t\n"},
            {"ConfigEquipmentRarity",
             "Rarity\tAtkBonus\nCommon\t0\nRare\t0.5\nEpic\t1\nLegendary\t2\nMythical\t3\n"},
            {"ConfigEquipmentLevel", "Level\tCost\tAtkBonus\n1\t0\t0\n2\t5\t0.1\n3\t10\t0.2\n"},
            {"ConfigEquipmentRarityRate",
             "Id\tCommon\tRare\tEpic\tLegendary\tMysthical\nMilestone\t50\t30\t15\t4\t1\n"},
            {"ConfigChapterDay",
             "DayMin\tDayMax\tChapter\tEvents\tIsSort\tIsShow\tIsNail\n"
             "1\t1\t1\tStart\ttrue\ttrue\tfalse\n"
             "2\t5\t1\tBattle\ttrue\ttrue\tfalse\n"
             "1\t1\t2\tStart\ttrue\ttrue\tfalse\n"
             "2\t10\t2\tBattle\ttrue\ttrue\tfalse\n"},
            {"ConfigMilestoneReward",
             "Id\tChapter\tDay\tRewards\tIndex\n"
             "1_2\t1\t2\tGold:100\t1\n"
             "1_5\t1\t5\tGem:5;Gold:50\t2\n"
             "2_3\t2\t3\tGold:300\t3\n"},
            {"ConfigBattleReward", battleReward},
        };
    }

    // Set by BuildMain and owned by the scene, not by the fixture. Loading scene_main again sets
    // them anew, so a copy taken before a load must not be used after it.
    Vantor::PlayerDataManager* data = nullptr;
    Orvik::UIPopupManager* popups = nullptr;
    engine::GameObject* canvas = nullptr;
    std::vector<Event> events;
};

}  // namespace flowtest
