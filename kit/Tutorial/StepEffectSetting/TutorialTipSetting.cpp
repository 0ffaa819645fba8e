// TutorialTipSetting: the tip's show on the target and its hide.
#include "kit/Tutorial/StepEffectSetting/TutorialTipSetting.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "kit/Tutorial/Basic/TutorialTip.h"
#include "kit/Tutorial/StepEffectSetting/TutorialSettingUtils.h"

namespace Tarnel {

// Fills the tip's parameter from the authored message and the target, then awaits the shared tip's
// show, so the step lasts as long as that does. The tip's presence is tested before the target's,
// so a scene without a tip logs nothing about a missing target.
engine::Task<void> TutorialTipSetting::Show() {
    if (!TutorialTip::IsInstanceValid()) co_return;
    engine::RectTransform* target = _rTransPoint.Get();
    if (!target) {
        engine::Debug::LogError("TutorialTipSetting " + gameObject()->name() + " has no target");
        co_return;
    }
    // Built in place as a named optional that stays alive across the await below.
    std::optional<TutorialTip::Param> p(std::in_place);
    p->Message = _message;
    p->UseLingo = _useLingo;
    p->ScreenPoint = TutorialSettingUtils::TargetScreenPoint(*target);
    p->FlipX = TutorialSettingUtils::TargetScale(*target).x;
    co_await TutorialTip::Instance()->Show(p, _delaySecond);
}

engine::Task<void> TutorialTipSetting::Hide() {
    if (!_hideWhenNextStep || !TutorialTip::IsInstanceValid()) co_return;
    co_await TutorialTip::Instance()->Hide(false);
}

}  // namespace Tarnel
