// The builder of scene_main and the UI parts every scene of the game shares.
#include "game/Scenes/SceneMainBuilder.h"

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIAlert/UIAlertEffectManager.h"
#include "framework/UI/Scripts/UIAlert/UIAlertItemWithEffect.h"
#include "framework/UI/Scripts/UICanvas/UICanvas.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "framework/Utils/GlobalData.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/ResourceManager.h"
#include "game/SceneMain.h"
#include "game/Scenes/AdventureTemplates.h"
#include "game/Scenes/BattleSettingTemplates.h"
#include "game/Scenes/BattleTemplates.h"
#include "game/Scenes/CommonTemplates.h"
#include "game/Scenes/EquipmentTemplates.h"
#include "game/Scenes/LuckyWheelTemplates.h"
#include "game/Scenes/MainMenuShell.h"
#include "game/Scenes/MergeTemplates.h"
#include "game/Scenes/RandomRewardTemplates.h"
#include "game/Scenes/RecruitTemplates.h"
#include "game/Scenes/ResultTemplates.h"
#include "game/Scenes/RewardTemplates.h"
#include "game/Scenes/SceneBattleBuilder.h"
#include "game/Scenes/SceneBuild.h"
#include "game/Scenes/SkillSelectTemplates.h"
#include "game/Scenes/TalentTemplates.h"
#include "game/Scenes/TutorialTemplates.h"
#include "game/UI/Main/TabBarGlobalManager.h"
#include "kit/Util/UI/UIGlobal/UIGlobal.h"
#include "kit/Util/UI/UIGlobal/UIGlobalAnimation.h"
#include "kit/Util/UI/UIGlobal/UIGlobalAnimationItem.h"
#include "kit/Util/UI/UIGlobal/UIGlobalAnimationSetting.h"
#include "kit/Util/Utils/UI/AutoResizeSpriteRendererToScreen.h"

namespace Vantor {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Builds the main menu scene and supplies the parts that the battle scene uses too: template
// registration and the canvas with its popup and alert managers. A scene calls BeginSceneUI, adds
// its own layers to the canvas, then calls FinishSceneUI; since later siblings draw on top, this
// order decides what covers what. Objects whose components need their fields at creation are built
// inactive and switched on once filled. The managers that outlive a scene are created once and
// found again by name.
constexpr float kPixelsPerUnit = 100;
// Half the 1920-unit portrait height in world units: the world camera sees what the canvas covers.
constexpr float kCameraSize = 1920 / kPixelsPerUnit / 2;
constexpr engine::Color kSky{0.10f, 0.08f, 0.09f, 1};
// Where the chapter banner hangs in the world (upper half, above the hero).
constexpr engine::Vector3 kBannerPosition{0, 3.6f, 0};
// How far the HUD blocks slide out of view (canvas units).
constexpr float kHudSlide = 360;

// Looks at root objects only, so a kept object nested under another is not found. The scene keeps
// ownership of the result.
GameObject* FindKeptRoot(const std::string& name) {
    for (auto& root : engine::SceneManager::DontDestroyScene().roots())
        if (root->name() == name) return root.get();
    return nullptr;
}

// The sprite under the name the banner lookup expects ("Chapter" + number); null when missing.
std::shared_ptr<engine::Sprite> ChapterBanner(int chapter) {
    // The asset path and the sprite's own name can differ, and it is the sprite's name that the
    // lookup goes by. When they differ, a new sprite with the right name is made over the same
    // texture, rectangle and border.
    const std::string name = "Chapter" + std::to_string(chapter);
    auto s = engine::Assets::LoadSprite("banner/" + name);
    if (!s) return nullptr;
    if (s->name() == name) return s;
    return std::make_shared<engine::Sprite>(name, s->texture(), s->rect(), s->pivot(), s->pixelsPerUnit(),
                                            s->border());
}

// The size is half the visible height: 1920 / 100 / 2 = 9.6 world units, so the view is 19.2 units
// high.
engine::Camera* BuildCamera() {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(kCameraSize);
    cam->SetBackgroundColor(kSky);
    cam->gameObject()->SetTag("MainCamera");
    return cam;
}

// A HUD block sliding between its authored place (shown) and `slide` units away (hidden).
Tarnel::UIGlobalAnimationItem* AddHudBlock(GameObject* block, const std::string& name,
                                           RectTransform* canvasRoot, float slide) {
    // The block must already be at its final place, because its current position is taken as the
    // shown one.
    auto* rt = RectTransform::Of(block->transform());
    // A block's own canvas is switched off while it is hidden.
    if (!block->GetComponent<engine::Canvas>()) block->AddComponent<engine::Canvas>();
    // A nested canvas takes pointer hits only through its own raycaster.
    if (!block->GetComponent<engine::GraphicRaycaster>()) block->AddComponent<engine::GraphicRaycaster>();
    auto* item = block->AddComponent<Tarnel::UIGlobalAnimationItem>();
    item->_name = name;
    item->_rTrans = rt;
    item->_rTransCanvasRoot = canvasRoot;
    item->_enablePos = rt->anchoredPosition();
    // The sign of slide picks the direction, with y up: a block at y -20 and a slide of 360 hides
    // at 340, above its place, while -360 sends it down.
    item->_diablePos = rt->anchoredPosition() + engine::Vector2{0, slide};
    return item;
}

}  // namespace

// Runs from RegisterGameScenes and again from both scene builders, so the functions called here
// have to bear being repeated. A new group of templates needs its line here to be available in
// both scenes.
void RegisterGameTemplates() {
    RegisterCommonTemplates();
    RegisterEquipmentTemplates();
    RegisterMergeTemplates();
    RegisterTalentTemplates();
    RegisterAdventureTemplates();
    RegisterRewardTemplates();
    RegisterResultTemplates();
    RegisterBattleTemplates();
    RegisterSkillSelectTemplates();
    RegisterRandomRewardTemplates();
    RegisterRecruitTemplates();
    RegisterLuckyWheelTemplates();
    RegisterBattleSettingTemplates();
}

// The names given here are the ones a scene is loaded by, and each goes with the builder that
// fills the scene.
void RegisterGameScenes() {
    RegisterGameTemplates();
    engine::SceneManager::Register("scene_main", BuildSceneMain);
    engine::SceneManager::Register("scene_battle", BuildSceneBattle);
}

// Can be called on every build of the menu: if the kept root is already there it is returned
// untouched, so the player data and audio managers are not doubled.
GameObject* EnsureKeptManagers() {
    if (GameObject* kept = FindKeptRoot(kKeptManagersName)) return kept;
    auto* go = GameObject::Create(kKeptManagersName);
    // Holds back the components' creation steps until the resource manager has its atlas and
    // banners; SetActive(true) at the end lets them run.
    go->SetActive(false);
    go->AddComponent<Orvik::GlobalData>();
    go->AddComponent<PlayerDataManager>();
    go->AddComponent<Orvik::AudioManager>();
    auto* resources = go->AddComponent<ResourceManager>();
    resources->_sprAtlasCommon.Atlas = engine::Assets::LoadAtlas("art/common");
    // A missing banner is left out, not stored as null, so an index in the list does not tell the
    // chapter. Without chapter 2 the list holds Chapter1 and Chapter3 at 0 and 1, which is why the
    // sprite names must be right.
    for (int chapter = 1; chapter <= 3; ++chapter)
        if (auto banner = ChapterBanner(chapter)) resources->_lstChapterBanner.push_back(std::move(banner));
    go->SetActive(true);
    return go;
}

// First half of the canvas. AlertLayer and Popups in the result stay unset until FinishSceneUI, so
// code between the two calls must not use them.
SceneUI BeginSceneUI() {
    SceneUI ui;
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvasGo = GameObject::Create<RectTransform>("Canvas");
    // Kept inactive so that the canvas registry has its safe area before its creation step runs.
    canvasGo->SetActive(false);
    canvasGo->AddComponent<engine::Canvas>();
    auto* scaler = canvasGo->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // On a 1080 x 2400 screen the scale is 1 and the canvas becomes 1080 x 2400; on 1536 x 2048
    // the smaller ratio, 2048 / 1920, wins and the canvas is 1440 x 1920.
    scaler->SetReferenceResolution({1080, 1920});
    // Taller or wider screens than 9:16 show more around the 1080 x 1920 layout, never less.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvasGo->AddComponent<engine::GraphicRaycaster>();
    ui.Canvas = canvasGo;
    // Made before the safe area, so whatever is built in the safe area draws over the popups.
    ui.PopupLayer = Build::Stretch(canvasGo, "Popups")->gameObject();
    ui.SafeArea = Build::Stretch(canvasGo, "SafeArea")->gameObject();
    auto* registry = canvasGo->AddComponent<Orvik::UICanvas>();
    registry->_safeAreaTransform = RectTransform::Of(ui.SafeArea->transform());
    canvasGo->SetActive(true);
    return ui;
}

// Second half, to be called once the scene's own layers are on the canvas: the alert layer is
// added as the last child at that moment and so draws above them. It needs the Canvas and
// PopupLayer set by BeginSceneUI and writes the alert layer and popup manager back into ui.
void FinishSceneUI(SceneUI& ui) {
    ui.AlertLayer = Build::Stretch(ui.Canvas, "Alerts")->gameObject();
    auto* managerGo = GameObject::Create("UIManager");
    auto* popups =
        GameObject::Create("PopupManager", managerGo->transform())->AddComponent<Orvik::UIPopupManager>();
    popups->popupsContainer = ui.PopupLayer->transform();
    popups->database =
        std::make_shared<const Orvik::UIPopupDatabase>(Orvik::UIPopupDatabase::Load("data/PopupDatabase"));
    auto* alerts = GameObject::Create("AlertManager", managerGo->transform())
                       ->AddComponent<Orvik::UIAlertEffectManager>();
    alerts->alertContainer = ui.AlertLayer->transform();
    alerts->alertPrefab = BuildAlertTemplate(ui.AlertLayer);
    alerts->fadeInTime = 0.4f;
    alerts->displayTime = 1.6f;
    alerts->fadeOutTime = 0.6f;
    // Added last, when the popup and alert managers beneath it exist and have their containers.
    managerGo->AddComponent<Orvik::UIManager>();
    ui.Popups = popups;
}

// The order of the steps counts: templates first, then the world and its camera, the managers, the
// canvas, the HUD over the shell's blocks, the alerts, the tutorial, and at the end the entry
// component that ties them together.
void BuildSceneMain(engine::Scene&) {
    RegisterGameTemplates();
    engine::Camera* camera = BuildCamera();

    // The world: the menu background fitted to the camera, the chapter banner, the hero (shell).
    auto* world = GameObject::Create("World");
    auto* bg = GameObject::Create("Background", world->transform());
    auto* bgRenderer = bg->AddComponent<engine::SpriteRenderer>();
    bgRenderer->SetSprite(Build::UISprite("bg_menu"));
    // The lower number draws first: the background at -100 lies behind the banner at -50.
    bgRenderer->SetSortingOrder(-100);
    auto* fit = bg->AddComponent<Tarnel::AutoResizeSpriteRendererToScreen>();
    fit->_cam = camera;
    fit->_sprRenderer = bgRenderer;
    auto* banner = GameObject::Create("ChapterBanner", world->transform());
    banner->transform()->SetLocalPosition(kBannerPosition);
    // No sprite is set here; the renderer is handed to the scene entry below.
    auto* bannerRenderer = banner->AddComponent<engine::SpriteRenderer>();
    bannerRenderer->SetSortingOrder(-50);

    // Finds the existing managers on a later visit, whereas the config manager on the next line is
    // made anew with each build.
    EnsureKeptManagers();
    GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();

    SceneUI ui = BeginSceneUI();
    auto* canvasRoot = RectTransform::Of(ui.Canvas->transform());
    // The shell draws above the popup layer, inside the safe area.
    MainMenuShell shell = BuildMainMenuShell(ui.SafeArea, world);

    // The HUD: the currency row and the tab bar slide in and out by the visibility stack.
    auto* hudGo = GameObject::Create("UIGlobal");
    // Inactive while it is filled, so that the animation has its item list and UIGlobal its
    // animation before their creation steps run.
    hudGo->SetActive(false);
    auto* anim = hudGo->AddComponent<Tarnel::UIGlobalAnimation>();
    anim->_raycaster = ui.Canvas->GetComponent<engine::GraphicRaycaster>();
    // A block the shell did not build is skipped, and the HUD then works with the remaining ones.
    if (GameObject* currencies = shell.CurrencyContainer.Get())
        anim->_lstItems.push_back(AddHudBlock(currencies, kHudCurrencyBar, canvasRoot, kHudSlide));
    // The negative slide takes the tab bar downward, opposite to the currency row.
    if (TabBarGlobalManager* tabBar = shell.TabBar.Get())
        anim->_lstItems.push_back(AddHudBlock(tabBar->gameObject(), kHudTabBar, canvasRoot, -kHudSlide));
    auto* global = hudGo->AddComponent<Tarnel::UIGlobal>();
    global->_animComp = anim;
    hudGo->SetActive(true);

    // Comes after the shell and the HUD so that alerts appear above both.
    FinishSceneUI(ui);
    // Last, so the tutorial's steps draw above the popups and the HUD.
    BuildEquipmentTutorial(ui.Canvas);

    auto* entryGo = GameObject::Create("SceneMain");
    // The settings refer to HUD blocks by name, so they use the same constants that were given to
    // AddHudBlock; a different name here would match no block. Both blocks are asked to be visible
    // in this scene.
    auto* setting = entryGo->AddComponent<Tarnel::UIGlobalAnimationSetting>();
    setting->_info = std::make_shared<Tarnel::UIGlobalAnimation::SettingInfo>();
    setting->_info->LstItems.push_back({.Name = kHudCurrencyBar, .Enable = true});
    setting->_info->LstItems.push_back({.Name = kHudTabBar, .Enable = true});
    auto* entry = entryGo->AddComponent<SceneMain>();
    entry->_uiGlobalAnimSetting = setting;
    entry->_sprChapterBanner = bannerRenderer;
}

}  // namespace Vantor
