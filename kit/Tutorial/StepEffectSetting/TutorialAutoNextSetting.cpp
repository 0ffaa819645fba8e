// TutorialAutoNextSetting: the detached wait that calls Next on its step.
#include "kit/Tutorial/StepEffectSetting/TutorialAutoNextSetting.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "kit/Tutorial/Basic/TutorialElementUtils.h"

namespace Tarnel {

namespace {

// Runs a timer beside the step and calls Next when it ends, provided the setting still exists and
// its object is active.
engine::Task<void> NextAfter(engine::Ref<TutorialAutoNextSetting> self, int milliseconds) {
    co_await TutorialElementUtils::WaitMilliseconds(milliseconds);
    TutorialAutoNextSetting* setting = self.Get();
    if (!setting || !setting->gameObject()->activeInHierarchy()) co_return;
    // If another setting takes 250 ms to show and this wait 200, the step is still Showing and the
    // call does nothing.
    if (TutorialStep* step = setting->_tutStep.Get()) step->Next();
}

}  // namespace

engine::Task<void> TutorialAutoNextSetting::Show() {
    if (Milisecond > 0) {
        if (!_tutStep)
            engine::Debug::LogError("TutorialAutoNextSetting " + gameObject()->name() + " has no step");
        else
            NextAfter(engine::Ref<TutorialAutoNextSetting>(this), Milisecond).Forget();
    }
    // Completes without the timer: the step turns Shown only after its settings' tasks end, and
    // Next needs Shown.
    co_return;
}

engine::Task<void> TutorialAutoNextSetting::Hide() {
    co_return;
}

}  // namespace Tarnel
