// TutorialOverlaySetting: the overlay's show and hide.
#include "kit/Tutorial/StepEffectSetting/TutorialOverlaySetting.h"

#include "kit/Tutorial/Basic/TutorialOverlay.h"

namespace Tarnel {

// Passes opacity, raycast flag and delay to the shared overlay and awaits its show or hide.
// Opacity is scaled from 0–255 to 0–1 first: the default 168 becomes about 0.66.
engine::Task<void> TutorialOverlaySetting::Show() {
    if (!TutorialOverlay::IsInstanceValid()) co_return;
    TutorialOverlay::Param p;
    p.Alpha = Alpha01();
    p.RayCast = _raycastTarget;
    co_await TutorialOverlay::Instance()->Show(p, _delaySecond);
}

engine::Task<void> TutorialOverlaySetting::Hide() {
    if (!_hideWhenNextStep || !TutorialOverlay::IsInstanceValid()) co_return;
    co_await TutorialOverlay::Instance()->Hide();
}

}  // namespace Tarnel
