// TutorialSkipSetting: the skip button's show and hide.
#include "kit/Tutorial/StepEffectSetting/TutorialSkipSetting.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "kit/Tutorial/Basic/TutorialSkip.h"

namespace Tarnel {

// Forwards the authored placement to the referenced button and returns without awaiting it, so the
// step is never held up by the button's delay. A missing button is logged at the show only; the
// hide passes over it.
engine::Task<void> TutorialSkipSetting::Show() {
    if (TutorialSkip* skip = _skip.Get())
        skip->Show(_alignment, _anchorPos, _milisecondDelay, _inactiveAfterClick);
    else
        engine::Debug::LogError("TutorialSkipSetting " + gameObject()->name() + " has no skip button");
    co_return;
}

engine::Task<void> TutorialSkipSetting::Hide() {
    if (TutorialSkip* skip = _skip.Get()) skip->Hide();
    co_return;
}

}  // namespace Tarnel
