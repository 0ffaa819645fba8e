// SceneMain: the entry component of scene_main: frame rate, culture, tables, player data, then the menu.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class SpriteRenderer;
}
namespace Tarnel {
class UIGlobalAnimationSetting;
}

namespace Vantor {

// One per scene_main; not a singleton. The start-up chain runs once per load of the scene and is
// awaited by nobody: a failure at any step is logged as unhandled and ends it there.
class SceneMain : public engine::Behaviour {
  public:
    SceneMain() = default;
    SceneMain(const SceneMain&) = default;

    engine::Ref<Tarnel::UIGlobalAnimationSetting> _uiGlobalAnimSetting;  // the menu's HUD setting
    engine::Ref<engine::SpriteRenderer> _sprChapterBanner;               // the next run's chapter banner

    // 60 frames per second and the "en-US" culture.
    void Awake() override;
    // Starts the start-up chain.
    void Start() override;
    void OnDestroy() override {}

    // The start-up chain: tables, player data, adventure tab, HUD, currency bars, banner, music and
    // the main-menu-loaded event, in that order.
    engine::Task<void> StartUp();

    // Debug grant: 2 s of scaled time, then gold, gems and ten random items, shown in "Reward".
    void CheatTestReward();

  private:
    engine::Task<void> CheatTestRewardAsync();
};

}  // namespace Vantor
