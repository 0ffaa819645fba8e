// The main menu's whole road on the real scene, driven by pointer clicks: first start, the first-launch
// trip to the battle scene, the equipment tutorial, enhancing, merging, a talent, a milestone, and a
// saved run declined and accepted.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/Utils/GlobalData.h"
#include "game/Config/ConfigBattleReward.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigMilestoneReward.h"
#include "game/DaySystem/DaySystemSaveModel.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/Scenes/SceneMainBuilder.h"
#include "game/UI/Equipment/UIEquipmentMergePickItem.h"
#include "game/UI/Talent/UITalentItem.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/GameScene.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using namespace Vantor;

class MenuRoadTest : public testsupport::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        input_ = &engine::Input::UseManualSource();
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& l : log_)
                if (l.level >= engine::LogLevel::Warning) std::printf("log: %s\n", l.text.c_str());
        GameSceneTest::TearDown();
    }
    bool RunUntil(const std::function<bool()>& done) { return RunUntilReal(done); }
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine::Engine::RunFrame();
    }

    // A popup's root object while it is visible.
    static GameObject* Popup(const std::string& name) {
        auto* p = Orvik::UIManager::GetVisiblePopup(name);
        return p ? p->gameObject() : nullptr;
    }
    // A tutorial step's objects are on screen.
    static bool StepShown(const std::string& id) {
        GameObject* step = Find("Step_" + id);
        return step && Find("View", step);
    }
    static bool TextShown(const std::string& text) {
        for (auto* t : engine::FindObjectsOfType<engine::Text>())
            if (t->gameObject()->activeInHierarchy() && t->text() == text) return true;
        return false;
    }

    // A tap at the centre of the object's rectangle, as the mouse gives it: down, a frame, up.
    void Click(GameObject* target) {
        ASSERT_NE(target, nullptr) << "nothing to click";
        auto* rt = engine::RectTransform::Of(target->transform());
        ASSERT_NE(rt, nullptr) << target->name() << " has no rectangle";
        const auto c = rt->GetWorldCorners();
        const engine::Vector2 p{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        input_->PointerDown(0, p);
        engine::Engine::RunFrame();
        input_->PointerUp(0, p);
        engine::Engine::RunFrame();
        engine::Engine::RunFrame();
    }
    void Click(const std::string& name, GameObject* under = nullptr) {
        GameObject* g = Find(name, under);
        ASSERT_NE(g, nullptr) << name << " is not on screen";
        Click(g);
    }

    int Count(const std::string& event) const { return Events(event); }
    bool MenuLoaded(int times) {
        return RunUntil([&] {
            return Count("main_menu_loaded") >= times && Orvik::UIManager::GetVisiblePopup("Adventure") &&
                   !engine::SceneTransition::IsRunning();
        });
    }
    static PlayerDataManager& Data() { return *PlayerDataManager::GetReady(); }
    static std::string Active() { return SceneManager::GetActiveScene().name(); }

    engine::ManualInputSource* input_ = nullptr;
};

TEST_F(MenuRoadTest, TheWholeMenuRoadWithClicks) {
    // First start on an empty store: tables and stores load, the adventure tab shows with its music,
    // and a first launch goes on into the battle scene by itself.
    ASSERT_TRUE(SceneManager::LoadSceneNow("scene_main"));
    ASSERT_TRUE(RunUntil([&] { return Count("main_menu_loaded") == 1; }));
    ASSERT_NE(ConfigManager::Equipment(), nullptr);
    EXPECT_TRUE(Data().IsReady());
    EXPECT_TRUE(RunUntil([] { return Orvik::UIManager::GetVisiblePopup("Adventure") != nullptr; }));
    EXPECT_TRUE(Orvik::AudioManager::Instance()->IsMusicPlaying("bg_menu"));
    ASSERT_TRUE(RunUntil([] { return Active() == "scene_battle"; })) << "a first launch enters the battle";
    EXPECT_TRUE(RunUntil([&] { return Count("gameplay_started") == 1; }));
    EXPECT_FALSE(Data().Profile->FirstTimeLogin());

    // Back in the menu (a run's end loads it): the equipment tutorial starts on an empty inventory. The
    // first launch's run began; it is given up here, as a defeat or a quit gives it up.
    ASSERT_TRUE(RunUntil([] { return !engine::SceneTransition::IsRunning(); }));
    ASSERT_TRUE(RunUntil([&] { return Data().SaveData->HaveSaveData(); })) << "the run's first day is saved";
    Data().SaveData->SetUseSaveData(false);
    engine::SceneTransition::LoadScene("scene_main");
    ASSERT_TRUE(MenuLoaded(2));
    ASSERT_TRUE(RunUntil([] { return StepShown("Equip_TapMenu"); }));
    Wait(1);
    EXPECT_TRUE(Data().EquipInven->Items().empty());
    Click("Tap", Find("View", Find("Step_Equip_TapMenu")));
    ASSERT_EQ(Data().EquipInven->Items().size(), 1u) << "an item to equip is granted";
    const std::string uid = Data().EquipInven->Items()[0].Uid;
    ASSERT_TRUE(RunUntil([] { return Popup("Equipment") && StepShown("Equip_TapItem"); }));
    Wait(1);
    Click("Tap", Find("View", Find("Step_Equip_TapItem")));
    ASSERT_TRUE(RunUntil([] { return Popup("EquipmentItemInfo") && StepShown("Equip_TapEquip"); }));
    Wait(1);
    Click("Tap", Find("View", Find("Step_Equip_TapEquip")));
    ASSERT_TRUE(RunUntil([] { return !Popup("EquipmentItemInfo") && !StepShown("Equip_TapEquip"); }));
    EXPECT_TRUE(Data().Equipment->IsEquipped(uid));
    EXPECT_TRUE(Data().Tutorial->IsCompelteEquipment());
    const std::vector<std::string> tutorial = {"tutorial_step_started 1", "tutorial_step_completed",
                                               "tutorial_step_started 2", "tutorial_step_completed",
                                               "tutorial_step_started 3", "tutorial_step_completed"};
    std::vector<std::string> seen;
    for (const auto& e : events_) {
        if (e.name.rfind("tutorial_", 0) != 0) continue;
        std::string line = e.name;
        for (const auto& [key, value] : e.params) line += " " + value;
        seen.push_back(line);
    }
    EXPECT_EQ(seen, tutorial);

    // Enhancing the worn item: with material from the debug button, then with too little.
    Click("Slot_Helmet", Popup("Equipment"));  // the first table row is a helmet
    ASSERT_TRUE(RunUntil([] { return Popup("EquipmentItemInfo") != nullptr; }));
    Wait(0.5f);
    Click("BtnAddMat", Popup("EquipmentItemInfo"));
    EXPECT_EQ(Data().EnhanceMat->Value(), 100);
    Click("BtnEnhance", Popup("EquipmentItemInfo"));
    EXPECT_EQ(Data().EquipInven->GetItem(uid)->Level, 2);
    EXPECT_LT(Data().EnhanceMat->Value(), 100);
    Data().EnhanceMat->Subtract(Data().EnhanceMat->Value(), "Test");
    Click("BtnEnhance", Popup("EquipmentItemInfo"));
    EXPECT_EQ(Data().EquipInven->GetItem(uid)->Level, 2);
    EXPECT_TRUE(RunUntil([] { return TextShown("Not enough enhance material!"); }));
    Click("BtnClose", Popup("EquipmentItemInfo"));
    ASSERT_TRUE(RunUntil([] { return !Popup("EquipmentItemInfo"); }));

    // Merging three copies: the worn item is the main one, two new copies are the food.
    const std::string id = Data().EquipInven->GetItem(uid)->Id;
    const std::string food1 = Data().EquipInven->AddItem(id, EquipmentRarity::Common, 1, true).Uid;
    const std::string food2 = Data().EquipInven->AddItem(id, EquipmentRarity::Common, 1, true).Uid;
    Click("BtnMerge", Popup("Equipment"));
    ASSERT_TRUE(RunUntil([] { return Popup("EquipmentMerge") != nullptr; }));
    Wait(0.5f);
    // The main item first, then the two foods, each tapped in the pick grid.
    for (const std::string& pick : {uid, food1, food2}) {
        GameObject* cell = nullptr;
        for (auto* item : engine::FindObjectsOfType<UIEquipmentMergePickItem>())
            if (item->gameObject()->activeInHierarchy() && item->_info.Uid == pick) cell = item->gameObject();
        ASSERT_NE(cell, nullptr) << "item " << pick << " is not in the pick grid";
        Click(cell);
    }
    Click("BtnMerge", Popup("EquipmentMerge"));
    ASSERT_EQ(Data().EquipInven->Items().size(), 1u) << "the two foods are consumed";
    EXPECT_EQ(Data().EquipInven->Items()[0].Rarity, EquipmentRarity::Rare);
    Click("BtnClose", Popup("EquipmentMerge"));
    ASSERT_TRUE(RunUntil([] { return !Popup("EquipmentMerge"); }));

    // A talent bought with gold from the currency bar's debug button.
    Click("BtnPlus", Find("CurrencyGold"));
    EXPECT_EQ(Data().Gold->Value(), 1000);
    Click("TabTalents");
    ASSERT_TRUE(RunUntil([] { return Popup("Talent") != nullptr; }));
    Wait(0.5f);
    const int hpBefore = Data().Talent->GetLevel(TalentType::Hp);
    GameObject* hpRow = nullptr;
    for (auto* row : engine::FindObjectsOfType<UITalentItem>())
        if (row->gameObject()->activeInHierarchy() && row->_type == TalentType::Hp) hpRow = row->gameObject();
    ASSERT_NE(hpRow, nullptr);
    Click("BtnBuy", hpRow);
    EXPECT_EQ(Data().Talent->GetLevel(TalentType::Hp), hpBefore + 1);
    EXPECT_LT(Data().Gold->Value(), 1000);

    // A milestone reached in a run is claimed from the adventure tab; the reward popup lists it.
    const auto* first = Data().MilestoneReward->GetCurMilestoneReward();
    ASSERT_NE(first, nullptr);
    Data().MilestoneReward->Update(first->Chapter, first->Day);
    Click("TabAdventure");
    ASSERT_TRUE(RunUntil([] { return Popup("Adventure") != nullptr; }));
    Wait(0.5f);
    Click("BtnMilestoneReward", Popup("Adventure"));
    ASSERT_TRUE(RunUntil([] { return Popup("MilestoneReward") != nullptr; }));
    Wait(0.5f);
    const double goldBefore = Data().Gold->Value();
    Click("CanClaim", Popup("MilestoneReward"));
    EXPECT_TRUE(Data().MilestoneReward->IsClaimed(first->Chapter, first->Day));
    EXPECT_GT(Data().Gold->Value(), goldBefore);
    ASSERT_TRUE(RunUntil([] { return Popup("Reward") != nullptr; }));
    Wait(0.5f);
    Click("BtnOk", Popup("Reward"));
    ASSERT_TRUE(RunUntil([] { return !Popup("Reward"); }));
    Click("BtnClose", Popup("MilestoneReward"));
    ASSERT_TRUE(RunUntil([] { return !Popup("MilestoneReward"); }));

    // A saved run on day 9 of chapter 1, declined: progress to day 8, the day's battle reward, the
    // defeat popup, and the flag cleared.
    auto saveRun = [] {
        auto model = std::make_shared<DaySystemSaveModel>();
        model->CurrentDay = 9;
        model->CurrentChapter = 1;
        model->DctDayEvent[9] = DayEventModel{};
        Data().SaveData->SaveDayProgressData(model);
        Data().SaveData->SetUseSaveData(true);
    };
    saveRun();
    const double goldBeforeDefeat = Data().Gold->Value();
    const int failedBefore = Count("level_failed");
    Click("TabEquip");  // the selected tab's button is not interactable: come back to it
    Click("TabAdventure");
    ASSERT_TRUE(RunUntil([] { return Popup("MessageBox") != nullptr; }));
    EXPECT_TRUE(TextShown("You are in an adventure, do you want to continue?"));
    Wait(0.5f);
    Click("BtnNo", Popup("MessageBox"));
    ASSERT_TRUE(RunUntil([] { return Popup("BattleDefeat") != nullptr; }));
    EXPECT_FALSE(Data().SaveData->HaveSaveData());
    EXPECT_EQ(Data().MilestoneReward->GetAdventureDayOfChapter(1), 8);
    EXPECT_TRUE(TextShown("9 days"));
    EXPECT_TRUE(TextShown("Longest journey: 8d"));
    EXPECT_EQ(Count("level_failed"), failedBefore + 1);
    const auto* reward = ConfigManager::BattleReward()->GetRecordByDayAndChapter(1, 9);
    if (reward && reward->GetListStringReward().find("Gold") != std::string::npos) {
        EXPECT_GT(Data().Gold->Value(), goldBeforeDefeat);
    }
    Wait(1.5f);
    Click("BtnHome", Popup("BattleDefeat"));
    ASSERT_TRUE(RunUntil([] { return !Popup("BattleDefeat"); }));
    EXPECT_EQ(Active(), "scene_main") << "in the menu the defeat popup only closes";

    // Saved again and accepted: the battle scene loads and the flag stays set for the battle to resume.
    saveRun();
    Click("TabEquip");
    Click("TabAdventure");
    ASSERT_TRUE(RunUntil([] { return Popup("MessageBox") != nullptr; }));
    Wait(0.5f);
    Click("BtnYes", Popup("MessageBox"));
    ASSERT_TRUE(RunUntil([] { return Active() == "scene_battle"; }));
    EXPECT_TRUE(Data().SaveData->HaveSaveData());
    EXPECT_TRUE(RunUntil([&] { return Count("gameplay_started") == 2; }));
}

}  // namespace
