// Off-screen screenshots of the main menu's screens on a prepared store, each checked at known places
// for known colours: the adventure tab, the equipment screen with items, the item info, the merge,
// the talents, the milestone popup and the tutorial's focus mask, hand and tip. Exits non-zero when a probe
// fails or the run wrote an error line.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ShotProbe.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/Model/ProfileModel.h"
#include "game/PlayerData/Model/TutorialModel.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/Scenes/SceneMainBuilder.h"
#include "game/Scenes/TutorialElementTemplates.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "game/UI/Equipment/UIEquipmentMergePopup.h"
#include "game/UI/Main/TabBarGlobalManager.h"
#include "game/UI/Main/UIAdventurePopup.h"
#include "game/UI/Main/UIVantorGlobal.h"
#include "game/UI/Reward/UIMilestoneRewardPopup.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "kit/Tutorial/Basic/TutorialHand.h"
#include "kit/Tutorial/Basic/TutorialTip.h"
#include "kit/Util/Utils/UI/InvertMask/UIFocusMaskController.h"

namespace {

namespace fs = std::filesystem;
using namespace Vantor;

struct Shot {
    const char* name;
    std::vector<app::Probe> probes;
};

bool RunUntil(const std::function<bool()>& done) {
    return app::RunFramesUntil(done);
}
void Seconds(float s) {
    app::RunSeconds(s);
}

bool MenuReady() {
    return Orvik::UIManager::GetVisiblePopup<UIAdventurePopup>() && !engine::SceneTransition::IsRunning();
}

void Tab(TabBarState state) {
    UIVantorGlobal::Instance()->_uiMainMenu->OnTabChange(state);
    Seconds(1);
}

// A returning player whose equipment tutorial is done, written before the menu first opens: the menu
// opens as it does for such a player, without a first launch's trip to the battle scene.
void WriteReturningPlayer() {
    ProfileModel profile;
    profile.FirstTimeLogin = false;
    Tarnel::LocalPlayerData::UpdatePlayerData("Profile", profile, nullptr);
    TutorialModel tutorial;
    tutorial.Equipment = true;
    Tarnel::LocalPlayerData::UpdatePlayerData("Tutorial", tutorial, nullptr);
    engine::SaveStore::FlushNow();
}

// A store of a player some runs in: items of every slot and rarity, a few worn, talents bought,
// currencies, progress in chapter 1 with its first milestone claimed.
void PrepareStore(PlayerDataManager& data) {
    const auto& rows = ConfigManager::Equipment()->Records();
    for (size_t i = 0; i < rows.size(); i += 2) {
        const auto rarity = static_cast<EquipmentRarity>(i % 5);
        auto item = data.EquipInven->AddItem(rows[i].Id, rarity, 1 + static_cast<int>(i % 7), false);
        if (i < 8) data.Equipment->Equip(rows[i].Type, item.Uid);
    }
    data.EquipInven->AddItem(rows[1].Id, EquipmentRarity::Rare, 3, false);
    data.EquipInven->AddItem(rows[1].Id, EquipmentRarity::Rare, 1, true);
    data.Gold->Add(12500, "Test");
    data.Gem->Add(340, "Test");
    data.EnhanceMat->Add(60, "Test");
    data.Talent->LevelUp(TalentType::Hp);
    data.MilestoneReward->Update(1, 14);
    data.MilestoneReward->Claim(1, 6);  // one claimed milestone, before the current one
}

// The tutorial's screen elements over the adventure tab: the focus mask framing the start button, the
// hand tapping it with its rings and a tip above it.
bool TakeTutorialElementsShot(app::ShotProbe& shots) {
    if (auto* p = Orvik::UIManager::GetVisiblePopup<UIMilestoneRewardPopup>()) p->OnCloseClick();
    Seconds(1);
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::GameObject* start = engine::GameObject::Find("BtnStart");
    if (!canvas || !start) {
        std::fprintf(stderr, "the menu has no canvas or start button\n");
        return false;
    }
    // The menu's own elements (built with its equipment tutorial), shown here by hand.
    TutorialElements elements;
    elements.focusMask = Tarnel::UIFocusMaskController::Instance();
    elements.hand = Tarnel::TutorialHand::Instance();
    elements.tip = Tarnel::TutorialTip::Instance();
    if (!elements.focusMask || !elements.hand || !elements.tip) {
        std::fprintf(stderr, "the menu has no tutorial elements\n");
        return false;
    }
    const engine::Camera* cam =
        Orvik::UIManager::IsInstanceValid() ? Orvik::UIManager::Instance()->UICamera.Get() : nullptr;
    const engine::Vector2 target =
        engine::RectTransformUtility::WorldToScreenPoint(cam, start->transform()->position());
    const float unitsPerPixel = start->transform()->lossyScale().x;  // canvas units to screen pixels
    Tarnel::UIFocusMaskController::Param hole;
    hole.ScreenPoint = target;
    hole.Scale = engine::Vector2{680, 240} / kTutorialHoleUnit;
    hole.Shape = Tarnel::UIFocusMaskController::Shape::Rectangle;
    elements.focusMask->Show(hole, 0).Forget();
    Tarnel::TutorialHand::TouchParam touch;
    touch.ScreenPoint = target + engine::Vector2{150, -30} * unitsPerPixel;
    touch.ShowCircle = true;
    elements.hand->ShowTouch(touch, 0.2f).Forget();
    Tarnel::TutorialTip::Param tip;
    tip.ScreenPoint = target + engine::Vector2{-170, 110} * unitsPerPixel;
    tip.Message = "Tap Start to set out on your first run";
    elements.tip->Show(tip, 0.2f).Forget();
    Seconds(1.2f);
    // The banner's sky is 191 125 86 undimmed (the adventure shot); the start button keeps its colour.
    shots.Take("tutorial-elements", {{"dimmed banner sky", 800, 500, 55, 35, 24},
                                     {"start button in the hole", 330, 1556, 242, 154, 46},
                                     {"tip bubble", 700, 1260, 244, 230, 200},
                                     {"hand's glove", 770, 1640, 255, 255, 255}});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    app::ShotProbe shots_;
    if (!shots_.ParseArgs(argc, argv, "menu-shots")) return 2;
    if (!shots_.SetUp()) return 2;
    WriteReturningPlayer();
    engine::SceneManager::LoadSceneNow("scene_main");
    if (!RunUntil([] { return PlayerDataManager::GetReady() && MenuReady(); })) {
        std::fprintf(stderr, "the menu did not open for a returning player\n");
        return 1;
    }
    PrepareStore(*PlayerDataManager::GetReady());
    engine::SceneTransition::LoadScene("scene_main");
    if (!RunUntil(
            [] { return engine::SceneManager::GetActiveScene().name() == "scene_main" && MenuReady(); })) {
        std::fprintf(stderr, "the menu did not open\n");
        return 1;
    }
    Seconds(1.5f);

    const std::vector<Shot> shots = {
        {"adventure",
         {{"start button", 330, 1556, 242, 154, 46},
          {"milestone button", 1002, 1332, 63, 143, 214},
          {"chapter header", 158, 264, 178, 88, 47},
          {"chapter banner sky", 800, 500, 191, 125, 86},
          {"adventure tab selected", 211, 1780, 246, 172, 71}}},
        {"equipment",
         {{"merge button", 53, 898, 242, 154, 46},
          {"sort button", 752, 898, 127, 191, 63},
          {"item list panel", 60, 1300, 122, 86, 64},
          {"equip tab selected", 311, 1767, 248, 180, 82}}},
        {"iteminfo",
         {{"equip button", 171, 1437, 127, 191, 63},
          {"enhance button", 897, 1437, 63, 143, 214},
          {"rare tag", 171, 659, 79, 154, 230},
          {"locked perk row", 527, 884, 44, 30, 20}}},
        {"merge",
         {{"merge button", 382, 783, 127, 191, 63},
          {"all-types filter", 356, 914, 63, 143, 214},
          {"empty main slot", 132, 448, 47, 30, 20}}},
        {"talents",
         {{"upgrade button", 719, 870, 127, 191, 63},
          {"talent row panel", 554, 1095, 122, 86, 64},
          {"talents tab selected", 580, 1767, 248, 180, 82}}},
        {"milestone",
         {{"claim button", 343, 1424, 127, 191, 63},
          {"title strip", 145, 448, 178, 88, 47},
          {"current milestone node", 498, 669, 250, 168, 46},
          {"claimed milestone node", 188, 669, 78, 154, 46}}},
    };
    auto take = [&](const Shot& shot) { shots_.Take(shot.name, shot.probes); };

    take(shots[0]);
    Tab(TabBarState::Equip);
    take(shots[1]);
    PlayerDataManager& data = *PlayerDataManager::GetReady();
    UIEquipmentItemInfoPopup::Param info;
    info.Info = data.EquipInven->Items().back();
    Orvik::UIManager::ShowPopup<UIEquipmentItemInfoPopup>(std::move(info));
    Seconds(1);
    take(shots[2]);
    if (auto* p = Orvik::UIManager::GetVisiblePopup<UIEquipmentItemInfoPopup>()) p->OnCloseClick();
    Seconds(1);
    Orvik::UIManager::ShowPopup<UIEquipmentMergePopup>();
    Seconds(1);
    take(shots[3]);
    if (auto* p = Orvik::UIManager::GetVisiblePopup<UIEquipmentMergePopup>()) p->OnCloseClick();
    Seconds(1);
    Tab(TabBarState::Talents);
    take(shots[4]);
    Tab(TabBarState::Adventure);
    Orvik::UIManager::ShowPopup<UIMilestoneRewardPopup>();
    Seconds(1);
    take(shots[5]);
    if (!TakeTutorialElementsShot(shots_)) return 1;
    engine::Engine::Quit();
    return shots_.ExitCode();
}
