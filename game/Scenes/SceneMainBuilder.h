// The builder of scene_main: camera, menu background and banner, kept managers, UI, shell, tutorial.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Orvik {
class UIPopupManager;
}

namespace Vantor {

// The UI every scene of the game has: the portrait canvas, the event system, the popup and alert
// layers and the UI manager with its popup manager (database "data/PopupDatabase") and toasts.
struct SceneUI {
    engine::GameObject* Canvas = nullptr;
    engine::GameObject* SafeArea = nullptr;  // a child fitted to the device's safe area
    engine::GameObject* PopupLayer = nullptr;
    engine::GameObject* AlertLayer = nullptr;
    Orvik::UIPopupManager* Popups = nullptr;
};
// Builds the canvas with its safe-area child and popup layer; the alert layer and the UI manager come
// with FinishSceneUI, once the scene's other canvas children exist (the toasts draw above them).
SceneUI BeginSceneUI();
void FinishSceneUI(SceneUI& ui);

// The root object that holds the managers kept across scene loads (first of its name wins).
inline constexpr const char* kKeptManagersName = "GlobalManagers";
// Names of the HUD's slide blocks.
inline constexpr const char* kHudCurrencyBar = "CurrencyBar";
inline constexpr const char* kHudTabBar = "TabBar";

// Registers every popup template of the game (idempotent).
void RegisterGameTemplates();
// Registers "scene_main" and "scene_battle" with the engine's scene manager, and the templates.
void RegisterGameScenes();

// The registered builder of "scene_main".
void BuildSceneMain(engine::Scene& scene);

// The kept managers' object, built on first use: PlayerDataManager, AudioManager and ResourceManager
// (common atlas, chapter banners). Later calls give the live object and build nothing.
engine::GameObject* EnsureKeptManagers();

}  // namespace Vantor
