// TutorialButtonSetting: the click and step-state listeners that switch the button.
#include "kit/Tutorial/StepEffectSetting/TutorialButtonSetting.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "kit/Tutorial/Basic/TutorialStep.h"

namespace Tarnel {

// Lets a button be pressed once per round of its step by listening to two events: a click switches
// it off, and the step's state changes switch it off at Showing and on at Shown. Awake keeps both
// subscriptions so that OnDestroy can remove them.
void TutorialButtonSetting::Awake() {
    engine::Button* btn = _btn.Get();
    TutorialStep* step = _step.Get();
    // Both or neither: with one missing, no listener is added and OnDestroy has no subscription to
    // remove.
    if (!btn || !step) {
        engine::Debug::LogError("TutorialButtonSetting " + gameObject()->name() +
                                " needs its button and step");
        return;
    }
    // The listeners capture this reference instead of the component, and do nothing once the
    // button is gone.
    engine::Ref<engine::Button> ref(btn);
    *_clickSub = btn->onClick().Subscribe([ref] {
        if (auto* b = ref.Get()) b->SetInteractable(false);
    });
    *_stateSub = step->OnStateChange.Subscribe([ref](TutorialStepState state) {
        engine::Button* b = ref.Get();
        if (!b) return;
        if (state == TutorialStepState::Shown)
            b->SetInteractable(true);
        else if (state == TutorialStepState::Showing)
            b->SetInteractable(false);
    });
}

void TutorialButtonSetting::OnDestroy() {
    if (engine::Button* btn = _btn.Get(); btn && *_clickSub) btn->onClick().Unsubscribe(*_clickSub);
    if (TutorialStep* step = _step.Get(); step && *_stateSub) step->OnStateChange.Unsubscribe(*_stateSub);
}

}  // namespace Tarnel
