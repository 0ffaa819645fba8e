// UIButtonBehavior: the punch or state feedback of one gesture and its timed callbacks.
#include "framework/UI/Scripts/UIButton/UIButtonBehavior.h"

#include "engine/core/GameObject.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimator.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"

namespace Orvik {

using UI::Animation::AnimationType;
using UI::Animation::UIAnimation;
using UI::Animation::UIAnimator;

// Plays the punch or state animation chosen for a gesture on its button, then starts the timed
// callbacks and the sound. The button supplies the rectangle, the start values and the coroutine
// host. If the selected kind has no animation set, nothing plays and neither callbacks nor sound
// follow.
void UIButtonBehavior::PlayAnimation(UIButton* button, bool withSound, Callback onStart,
                                     Callback onComplete) {
    if (!button) return;
    auto* rt = button->RectTransform();
    std::optional<UIAnimation>* chosen = nullptr;
    if (ButtonAnimationType == Orvik::ButtonAnimationType::Punch && PunchAnimation) {
        UIAnimation& a = *PunchAnimation;
        // The old punch is finished before the resets below, so its tweens cannot write over the
        // restored start values.
        UIAnimator::StopAnimations(rt, AnimationType::Punch, true);
        if (a.Move.Enabled) button->ResetPosition();
        if (a.Rotate.Enabled) button->ResetRotation();
        if (a.Scale.Enabled) button->ResetScale();
        UIAnimator::MovePunch(rt, a, button->StartPosition);
        UIAnimator::RotatePunch(rt, a, button->StartRotation);
        UIAnimator::ScalePunch(rt, a, button->StartScale);
        chosen = &PunchAnimation;
    } else if (ButtonAnimationType == Orvik::ButtonAnimationType::State && StateAnimation) {
        UIAnimation& a = *StateAnimation;
        UIAnimator::StopAnimations(rt, AnimationType::State, true);
        UIAnimator::MoveState(rt, a, button->StartPosition);
        UIAnimator::RotateState(rt, a, button->StartRotation);
        UIAnimator::ScaleState(rt, a, button->StartScale);
        UIAnimator::FadeState(rt, a, button->StartAlpha);
        chosen = &StateAnimation;
    }
    if (!chosen) return;
    if ((onStart || onComplete) && button->gameObject()->activeInHierarchy())
        button->StartCoroutine(InvokeCallbacks(**chosen, std::move(onStart), std::move(onComplete)));
    if (withSound) OnTrigger.PlaySound();
}

engine::Routine UIButtonBehavior::InvokeCallbacks(UIAnimation animation, Callback onStart,
                                                  Callback onComplete) {
    // With no enabled part neither callback is called.
    if (!animation.Enabled()) co_return;
    float delay = animation.StartDelay();
    co_yield engine::WaitForSecondsRealtime{delay};
    if (onStart) onStart();
    // The total includes the start delay, which has already passed. With a delay of 0.2 s and a
    // total of 0.7 s, onComplete comes 0.5 s after onStart.
    co_yield engine::WaitForSecondsRealtime{animation.TotalDuration() - delay};
    if (onComplete) onComplete();
}

}  // namespace Orvik
