// TutorialFocusMaskSetting: the mask's show on the target and its hide.
#include "kit/Tutorial/StepEffectSetting/TutorialFocusMaskSetting.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "kit/Tutorial/StepEffectSetting/TutorialSettingUtils.h"

namespace Tarnel {

// Packs the target's screen point, the shape and the scale into one parameter and awaits the
// shared mask controller with it, so the step lasts as long as the controller's own show or hide.
// The target's position is read once, before the delay is handed over; this code does not pass on
// later movement.
engine::Task<void> TutorialFocusMaskSetting::Show() {
    if (!UIFocusMaskController::IsInstanceValid()) co_return;
    engine::RectTransform* target = _rTransPoint.Get();
    if (!target) {
        engine::Debug::LogError("TutorialFocusMaskSetting " + gameObject()->name() + " has no target");
        co_return;
    }
    UIFocusMaskController::Param p;
    p.ScreenPoint = TutorialSettingUtils::TargetScreenPoint(*target);
    p.Shape = _shape;
    p.Scale = {_scale.x, _scale.y};
    const std::optional<UIFocusMaskController::Param> param(p);  // a named local for the awaited call
    co_await UIFocusMaskController::Instance()->Show(param, _delaySecond);
}

engine::Task<void> TutorialFocusMaskSetting::Hide() {
    // The controller is looked up anew, since it may have gone between the show and this hide.
    if (!_hideWhenNextStep || !UIFocusMaskController::IsInstanceValid()) co_return;
    co_await UIFocusMaskController::Instance()->Hide();
}

}  // namespace Tarnel
