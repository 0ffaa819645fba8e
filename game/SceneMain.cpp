// SceneMain: the entry component of scene_main.
#include "game/SceneMain.h"

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Analytics/VantorAnalyticsManager.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/ResourceManager.h"
#include "game/UI/Main/TabBarGlobalManager.h"
#include "game/UI/Main/UIVantorGlobal.h"
#include "game/UI/Reward/UIRewardPopup.h"
#include "kit/Util/UI/UIGlobal/UIGlobalAnimationSetting.h"

namespace Vantor {
namespace {

// The singleton or a broken invariant: the start-up cannot go on without it.
template <class T>
T& Require(const char* what) {
    // Returns a reference so that callers need no null test. The name is passed by hand because it
    // only feeds the error message.
    T* t = T::Instance();
    if (!t) throw std::runtime_error(std::string("SceneMain start-up: missing ") + what);
    return *t;
}

}  // namespace

void SceneMain::Awake() {
    engine::Time::SetTargetFrameRate(60);
    Orvik::ZunUtils::InitSystemCulture();
}

void SceneMain::Start() {
    // Start returns without waiting for the chain, so other code may run before the player data is
    // loaded.
    StartUp().Forget();
}

engine::Task<void> SceneMain::StartUp() {
    // The component can be destroyed while the chain waits; this reference then tests false, where
    // a plain this would dangle.
    engine::Ref<SceneMain> self(this);
    ConfigManager::Init();

    PlayerDataManager& data = Require<PlayerDataManager>("PlayerDataManager");
    // Kept beside the plain reference because only this one can tell, after the wait, whether the
    // manager still exists.
    engine::Ref<PlayerDataManager> dataRef(&data);
    co_await data.Setup();
    // The scene may have been left while the stores loaded.
    if (!self || !dataRef) co_return;

    // Looked up after the wait, so no pointer to the interface is carried across it.
    UIVantorGlobal& global = Require<UIVantorGlobal>("UIVantorGlobal");
    TabBarGlobalManager* tabBar = global._uiMainMenu.Get();
    if (!tabBar) throw std::runtime_error("SceneMain start-up: UIVantorGlobal has no tab bar");
    tabBar->OnTabChange(TabBarState::Adventure);

    // The tab bar and this setting are required and end the start-up when absent; the currency
    // container and the banner renderer are optional and simply skipped.
    if (!_uiGlobalAnimSetting) throw std::runtime_error("SceneMain start-up: no HUD setting");
    _uiGlobalAnimSetting->Show();

    if (engine::GameObject* currencies = global.ObjCurrencyContainer.Get()) currencies->SetActive(true);

    // Chapter 2 asks for the banner named "Chapter2"; if the list has none, the renderer is given
    // a null sprite.
    const int chapter = dataRef->MilestoneReward->GetAdventureChapter();
    if (_sprChapterBanner) {
        ResourceManager& resources = Require<ResourceManager>("ResourceManager");
        _sprChapterBanner->SetSprite(resources.GetChapterBanner(chapter));
    }

    Require<Orvik::AudioManager>("AudioManager").PlayMusic("bg_menu", 1.0f);
    VantorAnalyticsManager::MainMenuLoaded();
}

void SceneMain::CheatTestReward() {
    CheatTestRewardAsync().Forget();
}

engine::Task<void> SceneMain::CheatTestRewardAsync() {
    engine::Ref<SceneMain> self(this);
    co_await engine::Delay(2.0);
    if (!self) co_return;
    // Fetched after the delay, so a Setup that started or finished in the meantime is respected
    // and no old pointer is used.
    PlayerDataManager* data = PlayerDataManager::GetReady();
    if (!data) throw std::runtime_error("CheatTestReward: the player data is not loaded");
    // The string takes the normal reward path: it is parsed, granted entry by entry, and the
    // inventory is saved once.
    std::vector<VantorItemInfo> granted =
        data->AddListItem("Gold:1000_2000;Gem:100;equipR_None_BattleChapter1:10;", SourceReason::Test);
    UIRewardPopup::Param param;
    // The popup receives the granted list, not the request, so equipment appears as one entry per
    // copy.
    param.LstInfos = std::move(granted);
    Orvik::UIManager::ShowPopup<UIRewardPopup>(std::move(param));
}

}  // namespace Vantor
