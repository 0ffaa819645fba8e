// TutorialButtonSetting: a button that can be pressed once per showing of its tutorial step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Tarnel {

class TutorialStep;

// Not a step setting: a plain component beside the button. From its creation the button turns
// non-interactable when clicked and when its step starts Showing, and interactable when the step is
// Shown; Hidding and Hiden leave it as it is.
class TutorialButtonSetting : public engine::Behaviour {
  public:
    TutorialButtonSetting() = default;
    TutorialButtonSetting(const TutorialButtonSetting&) = default;

    // Authored in the scene.
    engine::Ref<TutorialStep> _step;
    engine::Ref<engine::Button> _btn;

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::NotCloned<engine::Subscription> _clickSub;
    engine::NotCloned<engine::Subscription> _stateSub;
};

}  // namespace Tarnel
