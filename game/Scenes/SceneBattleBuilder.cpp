// The builder of scene_battle.
#include "game/Scenes/SceneBattleBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/EnvironmentScale.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/SceneBattle.h"
#include "game/Scenes/BattlefieldTemplates.h"
#include "game/Scenes/SceneMainBuilder.h"

namespace Vantor {

namespace {

using engine::GameObject;

// Half the visible height in world units on a normal day (a battle widens it).
constexpr float kCameraSize = 7;
constexpr engine::Color kSky{0.08f, 0.07f, 0.08f, 1};
// Camera positions: with the dialog panel up the battlefield shows in the upper half of the screen;
// with it down the camera is centred on the field.
constexpr engine::Vector3 kCameraWithBanner{0, -1.6f, 0};
constexpr engine::Vector3 kCameraWithoutBanner{0, 0, 0};
// Visitors come up the south road from under the dialog panel and stop before the gate in the near
// wall (y -1.2); arriving up and to the right, the car shows its back and a human faces the gate.
constexpr engine::Vector3 kVisitorAppear{0.35f, -6.8f, 0};
constexpr engine::Vector3 kVisitorTarget{0.9f, -2.3f, 0};
// While a visitor is shown: the visitor above the dialog panel, the shelter behind it.
constexpr engine::Vector3 kCameraOnVisitor{0, -2.8f, 0};
constexpr engine::Vector3 kSurvivorCountPos{0, -1.5f, 0};  // just above the dialog panel

// The chapter the run will play: a saved run's, else the adventure chapter; 1 before the player data
// is ready.
int RunChapter() {
    auto* data = PlayerDataManager::GetReady();
    if (!data) return 1;
    if (data->SaveData->HaveResumableSaveData())
        if (auto saved = data->SaveData->GetDayProgressData(); saved && saved->CurrentChapter >= 1)
            return saved->CurrentChapter;
    return data->MilestoneReward->GetAdventureChapter();
}

engine::Camera* BuildCamera() {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(kCameraSize);
    cam->SetBackgroundColor(kSky);
    cam->gameObject()->SetTag("MainCamera");
    cam->transform()->SetPosition(kCameraWithBanner);
    return cam;
}

void BuildWorld(engine::Camera* camera) {
    auto* world = GameObject::Create("World");
    auto* ground = GameObject::Create("Ground", world->transform())->AddComponent<engine::SpriteRenderer>();
    ground->SetSprite(engine::Assets::LoadSprite(BattleGroundSprite(RunChapter())));
    ground->SetSortingOrder(-100);

    auto* count = GameObject::Create("SurvivorCount", world->transform())->AddComponent<engine::TextMesh>();
    count->transform()->SetPosition(kSurvivorCountPos);
    count->SetSize({3, 0.6f});
    count->settings().fontSize = 36;
    count->settings().alignment = engine::TextAnchor::MiddleCenter;
    count->SetText("0/5");
    count->SetSortingOrder(2400);  // over the shelter's near wall

    auto* battle = GameObject::Create("BattleManager")->AddComponent<BattleManager>();
    battle->_camera = camera;
    battle->_txtSurvivorCount = count;
    battle->_showEventBannerPos = kCameraWithBanner;
    battle->_hideEventBannerPos = kCameraWithoutBanner;
    battle->_npcCameraPos = kCameraOnVisitor;
    battle->_posNPCAppear = kVisitorAppear;
    battle->_posNPCTarget = kVisitorTarget;
    GameObject::Create("EnvironmentScale")->AddComponent<EnvironmentScale>();
    BuildBattlefield(world, battle);
}

}  // namespace

std::string BattleGroundSprite(int chapter) {
    return "battle/ground_chapter" + std::to_string(chapter >= 1 && chapter <= 3 ? chapter : 1);
}

void BuildSceneBattle(engine::Scene&) {
    RegisterGameTemplates();
    BuildWorld(BuildCamera());
    SceneUI ui = BeginSceneUI();
    FinishSceneUI(ui);
    GameObject::Create("SceneBattle")->AddComponent<SceneBattle>();
}

}  // namespace Vantor
