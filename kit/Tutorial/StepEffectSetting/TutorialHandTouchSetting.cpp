// TutorialHandTouchSetting: the hand's touch on the target and its hide.
#include "kit/Tutorial/StepEffectSetting/TutorialHandTouchSetting.h"

#include <optional>

#include "engine/ui/RectTransform.h"
#include "kit/Tutorial/Basic/TutorialHand.h"
#include "kit/Tutorial/StepEffectSetting/TutorialSettingUtils.h"

namespace Tarnel {

// Reads the target's pose once, passes it to the shared hand and awaits the touch; the hide goes
// to the same hand without waiting. A missing target is passed over silently, with no error line.
engine::Task<void> TutorialHandTouchSetting::Show() {
    engine::RectTransform* target = _rTransPoint.Get();
    if (!target || !TutorialHand::IsInstanceValid()) co_return;
    TutorialHand::TouchParam p;
    p.ScreenPoint = TutorialSettingUtils::TargetScreenPoint(*target);
    p.EulerAngleZ = TutorialSettingUtils::TargetEulerZ(*target);
    p.LocalScale = TutorialSettingUtils::TargetScale(*target);
    p.ShowCircle = _showCircle;
    const std::optional<TutorialHand::TouchParam> param(p);  // a named local for the awaited call
    co_await TutorialHand::Instance()->ShowTouch(param, _delaySecond);
}

// Acts on whatever the shared hand is showing, even when this setting's own show returned early
// for lack of a target.
engine::Task<void> TutorialHandTouchSetting::Hide() {
    if (TutorialHand::IsInstanceValid()) TutorialHand::Instance()->Hide();
    co_return;
}

}  // namespace Tarnel
