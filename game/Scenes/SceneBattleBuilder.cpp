// The builder of scene_battle.
#include "game/Scenes/SceneBattleBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/SceneBattle.h"
#include "game/Scenes/SceneMainBuilder.h"

namespace Vantor {

namespace {
constexpr float kCameraSize = 9.6f;  // half the portrait height at 100 pixels a unit
constexpr engine::Color kSky{0.08f, 0.07f, 0.08f, 1};
}  // namespace

void BuildSceneBattle(engine::Scene&) {
    RegisterGameTemplates();
    auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(kCameraSize);
    cam->SetBackgroundColor(kSky);
    cam->gameObject()->SetTag("MainCamera");

    SceneUI ui = BeginSceneUI();
    FinishSceneUI(ui);
    engine::GameObject::Create("SceneBattle")->AddComponent<SceneBattle>();
}

}  // namespace Vantor
