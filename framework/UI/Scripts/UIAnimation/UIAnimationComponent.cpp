// UIAnimationComponent: show, hide and loop routines of an animated UI element.
#include "framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimator.h"

namespace Orvik::UI::Animation {

using engine::Vector3;

// Drives an element between shown and hidden with two coroutines, and starts or stops its loop
// tweens. Show and Hide first cut off the opposite routine, then check that an animation is
// enabled, then start their own routine, which plays the tweens, sets VisibilityState and calls
// the hooks. The two routine handles and VisibilityState are the shared state. Component lookups
// are made on first use and then cached.
engine::Canvas* UIAnimationComponent::Canvas() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    return _canvas.Get();
}
engine::GraphicRaycaster* UIAnimationComponent::GraphicRaycaster() {
    if (!_graphicRaycaster) _graphicRaycaster = GetComponent<engine::GraphicRaycaster>();
    return _graphicRaycaster.Get();
}
engine::CanvasGroup* UIAnimationComponent::CanvasGroup() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    return _canvasGroup.Get();
}

void UIAnimationComponent::GuardedOnShown() {
    CallShownLoggingErrors([this] { OnShown(); });
}

void UIAnimationComponent::RunParts(UIAnimationBehavior& b, bool instant) {
    UIAnimator::PlayParts(*this, RectTransform(), b.Animation, instant);
}

void UIAnimationComponent::Show() {
    // An interrupted hide is treated as finished: its tweens are stopped and the state becomes
    // Hidden, so the checks below let the show through. The hide's OnFinished and OnHidden are not
    // called in that case.
    if (hideRoutine_->IsRunning() && VisibilityState != Orvik::VisibilityState::Hidden) {
        StopCoroutine(hideRoutine_);
        hideRoutine_ = {};
        VisibilityState = Orvik::VisibilityState::Hidden;
        UIAnimator::StopAnimations(RectTransform(), AnimationType::Hide, true);
    }
    if (!ShowBehavior.InstantAnimation && !ShowBehavior.Animation.Enabled()) {
        engine::Debug::LogError(
            "You are trying to SHOW the (" + gameObject()->name() +
            ") View, but you did not enable any SHOW animations. Enable at least one SHOW "
            "animation in order to fix this issue.");
        return;
    }
    // Showing an element that is already shown plays nothing but still reports OnShown, so a
    // caller waiting for the hook gets it.
    if (VisibilityState == Orvik::VisibilityState::Shown) {
        GuardedOnShown();
        return;
    }
    if (VisibilityState == Orvik::VisibilityState::Showing) return;
    // A finished hide may have deactivated the object, so it is activated before the routine is
    // started on it.
    gameObject()->SetActive(true);
    showRoutine_ = StartCoroutine(ShowRoutine());
}

engine::Routine UIAnimationComponent::ShowRoutine() {
    // The rest runs after this first suspension, so VisibilityState has not yet become Showing
    // when Show returns.
    co_yield nullptr;
    UIAnimator::StopAnimations(RectTransform(), AnimationType::Show, true);
    if (auto* c = Canvas()) c->SetEnabled(true);
    bool instant = ShowBehavior.InstantAnimation;
    RunParts(ShowBehavior, instant);
    VisibilityState = Orvik::VisibilityState::Showing;
    OnShowing();
    ShowBehavior.OnStart.Invoke(gameObject(), !instant, !instant, false);
    // Waits for the longest part, delay included; with only the default scale part enabled that is
    // 0.3 s.
    if (!instant) co_yield engine::WaitForSecondsRealtime{ShowBehavior.Animation.TotalDuration()};
    ShowBehavior.OnFinished.Invoke(gameObject(), !instant, !instant, false);
    showRoutine_ = {};
    GuardedOnShown();
    VisibilityState = Orvik::VisibilityState::Shown;
    // After a hide that left the object active the raycaster is off until here, so it returns only
    // once the state is Shown.
    if (auto* r = GraphicRaycaster()) r->SetEnabled(true);
}

void UIAnimationComponent::Hide(bool instantHide) {
    // The mirror of the cut in Show: an interrupted show counts as Shown, and its OnFinished and
    // OnShown are skipped.
    if (showRoutine_->IsRunning()) {
        StopCoroutine(showRoutine_);
        showRoutine_ = {};
        UIAnimator::StopAnimations(RectTransform(), AnimationType::Show, true);
        VisibilityState = Orvik::VisibilityState::Shown;
    }
    if (!instantHide && !HideBehavior.InstantAnimation && !HideBehavior.Animation.Enabled()) {
        engine::Debug::LogError(
            "You are trying to HIDE the (" + gameObject()->name() +
            ") UIView, but you did not enable any HIDE animations. Enable at least one HIDE "
            "animation in order to fix this issue.");
        return;
    }
    if (VisibilityState == Orvik::VisibilityState::Hiding) return;
    // Either the authored setting or the caller's argument is enough to skip the animation.
    hideRoutine_ = StartCoroutine(HideRoutine(HideBehavior.InstantAnimation || instantHide));
}

engine::Routine UIAnimationComponent::HideRoutine(bool instant) {
    RunParts(HideBehavior, instant);
    VisibilityState = Orvik::VisibilityState::Hiding;
    OnHiding();
    HideBehavior.OnStart.Invoke(gameObject(), !instant, !instant, false);
    // Waits 0.05 s longer than the longest part, so a 0.3 s scale leaves 0.35 s before the element
    // is switched off.
    if (!instant) co_yield engine::WaitForSecondsRealtime{HideBehavior.Animation.TotalDuration() + 0.05f};
    HideBehavior.OnFinished.Invoke(gameObject(), !instant, !instant, false);
    hideRoutine_ = {};
    VisibilityState = Orvik::VisibilityState::Hidden;
    OnHidden();
    // ShowRoutine enables the canvas and the raycaster again, and Show activates the object, so
    // both ways of hiding can be undone.
    if (DeactiveGameObjectWhenHide) {
        gameObject()->SetActive(false);
    } else {
        if (auto* c = Canvas()) c->SetEnabled(false);
        if (auto* r = GraphicRaycaster()) r->SetEnabled(false);
    }
}

void UIAnimationComponent::StartLoopAnimation() {
    // Taken by reference, because ScaleLoop and FadeLoop write their adjusted From and To back
    // into the authored data.
    UIAnimation& a = LoopBehavior.Animation;
    if (!a.Enabled()) return;
    auto* rt = RectTransform();
    UIAnimator::ResetAnimations(rt, AnimationType::Loop, true);
    UIAnimator::MoveLoop(rt, a, StartPosition);
    UIAnimator::RotateLoop(rt, a, StartRotation);
    UIAnimator::ScaleLoop(rt, a);
    UIAnimator::FadeLoop(rt, a);
}

void UIAnimationComponent::ResetLoopAnimation() {
    UIAnimator::ResetAnimations(RectTransform(), AnimationType::Loop, true);
}

void UIAnimationComponent::StopLoopAnimation() {
    UIAnimator::StopAnimations(RectTransform(), AnimationType::Loop, true);
}

}  // namespace Orvik::UI::Animation
