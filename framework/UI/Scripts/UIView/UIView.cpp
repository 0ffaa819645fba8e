// UIView: the show and hide routines of a view and its hooks.
#include "framework/UI/Scripts/UIView/UIView.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimator.h"
#include "framework/UI/Scripts/UIView/UIViewController.h"
#include "framework/UI/Scripts/UIView/UIViewManager.h"

namespace Orvik {

using engine::Vector3;
using UI::Animation::AnimationType;
using UI::Animation::UIAnimation;
using UI::Animation::UIAnimationBehavior;
using UI::Animation::UIAnimator;

// Drives a view through Hidden, Showing, Shown and Hiding. Initialize must come first, because the
// state starts as Showing and Show ignores a view in that state. Show and Hide check the
// controller's settings and then start a routine that plays the animation, calls the hooks and
// sets the state. The two routine handles let each call stop the opposite routine while it is
// still running.
void UIView::Awake() {
    UIBaseComponent::Awake();
    _initialized = false;
}

// Looked up on first use and kept; while nothing is found, each call searches again. The three
// getters below work the same way.
UIViewController* UIView::Controller() {
    if (!_controller) _controller = GetComponent<UIViewController>();
    return _controller.Get();
}
engine::Canvas* UIView::Canvas() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    return _canvas.Get();
}
engine::GraphicRaycaster* UIView::GraphicRaycaster() {
    if (!_graphicRaycaster) _graphicRaycaster = GetComponent<engine::GraphicRaycaster>();
    return _graphicRaycaster.Get();
}
engine::CanvasGroup* UIView::CanvasGroup() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    return _canvasGroup.Get();
}

bool UIView::OnBackClick() {
    Hide(false);
    return UIBaseComponent::OnBackClick();
}
void UIView::OnShown() {
    OnShownEvent.Invoke();
}
void UIView::OnHiding() {
    OnHidingEvent.Invoke();
}
void UIView::OnShowing() {
    OnShowingEvent.Invoke();
}
void UIView::OnHidden() {
    OnHiddenEvent.Invoke();
}

void UIView::GuardedOnShown() {
    CallShownLoggingErrors([this] { OnShown(); });
}

// The flag is set after OnInit returns, so an OnInit that throws is run again by the next call.
void UIView::InitOnce() {
    if (_initialized) return;
    VisibilityState = Orvik::VisibilityState::Hidden;
    OnInit();
    _initialized = true;
}

void UIView::Initialize(std::any p) {
    if (_initialized) return;
    // Stored before InitOnce so that OnInit can already read it; an empty value keeps the earlier
    // Parameter.
    if (p.has_value()) Parameter = std::move(p);
    InitOnce();
}

// Reads the same switch that HideRoutine turns off at its end, so the view counts as visible while
// its hide animation plays. Without a controller the canvas decides, and with no canvas either the
// answer is false.
bool UIView::IsVisible() {
    auto* c = Controller();
    if (c && c->DeactiveGameObjectWhenHide) return gameObject()->activeSelf();
    auto* cv = Canvas();
    return cv && cv->enabled();
}

void UIView::RunParts(UIAnimationBehavior& b, bool instant) {
    UIAnimator::PlayParts(*this, RectTransform(), b.Animation, instant);
}

void UIView::Show(std::any p, bool isBack) {
    if (p.has_value()) Parameter = std::move(p);
    // A show overrides a hide in progress: the hide routine is stopped before its end, so OnHidden
    // is not called and the object or canvas is not switched off.
    if (hideRoutine_->IsRunning() && VisibilityState != Orvik::VisibilityState::Hidden) {
        engine::Debug::Log("Stop Hide" + gameObject()->name());
        StopCoroutine(hideRoutine_);
        hideRoutine_ = {};
        VisibilityState = Orvik::VisibilityState::Hidden;
        UIAnimator::StopAnimations(RectTransform(), AnimationType::Hide, true);
    }
    auto* c = Controller();
    if (!c) {
        engine::Debug::LogError("view " + gameObject()->name() + " has no UIViewController");
        return;
    }
    if (!c->ShowBehavior.InstantAnimation && !c->ShowBehavior.Animation.Enabled()) {
        engine::Debug::LogError(
            "You are trying to SHOW the (" + gameObject()->name() +
            ") View, but you did not enable any SHOW animations. Enable at least one SHOW "
            "animation in order to fix this issue.");
        return;
    }
    // A view already shown plays no animation, but OnShown runs again so that it can pick up the
    // new Parameter.
    if (VisibilityState == Orvik::VisibilityState::Shown) {
        GuardedOnShown();
        return;
    }
    if (VisibilityState == Orvik::VisibilityState::Showing) return;
    // HideRoutine may have left the object inactive, so it is activated before the routine starts
    // on it.
    gameObject()->SetActive(true);
    // Going back must not record the view again. The early returns above also mean that repeating
    // Show on a shown view adds no entry.
    if (c->CanGoBack && !isBack) {
        if (auto* m = c->ViewManager()) m->LastShownView().push(c->ViewName);
    }
    showRoutine_ = StartCoroutine(ShowRoutine());
}

engine::Routine UIView::ShowRoutine() {
    // Until the routine resumes, the state is still the old one; Hide therefore tests the routine
    // handle, not the state, to catch a show in this gap.
    co_yield nullptr;
    auto* c = Controller();
    if (!c) co_return;
    UIAnimationBehavior& b = c->ShowBehavior;
    bool instant = b.InstantAnimation;
    UIAnimator::StopAnimations(RectTransform(), AnimationType::Show, true);
    if (auto* cv = Canvas()) cv->SetEnabled(true);
    RunParts(b, instant);
    VisibilityState = Orvik::VisibilityState::Showing;
    OnShowing();
    b.OnStart.Invoke(gameObject(), !instant, !instant, false);
    // Real time, so a paused or slowed time scale does not hold up the show. An instant show skips
    // the wait and goes straight on to OnShown.
    if (!instant) co_yield engine::WaitForSecondsRealtime{b.Animation.TotalDuration()};
    b.OnFinished.Invoke(gameObject(), !instant, !instant, false);
    // Cleared before the hook, so a Hide called from OnShown does not try to stop the routine it
    // is running in.
    showRoutine_ = {};
    GuardedOnShown();
    VisibilityState = Orvik::VisibilityState::Shown;
    // Needed after a hide that kept the object active, since that one disables the raycaster;
    // input comes back only once the show has finished.
    if (auto* r = GraphicRaycaster()) r->SetEnabled(true);
}

void UIView::Hide(bool instantHide, bool /*isBack*/) {
    if (showRoutine_->IsRunning()) {
        engine::Debug::Log("Stop Show");
        StopCoroutine(showRoutine_);
        showRoutine_ = {};
        UIAnimator::StopAnimations(RectTransform(), AnimationType::Show, true);
        // Leaving Showing here matters: if a check below returns early, a view stuck in Showing
        // would ignore later Show calls. OnShown is not called for the interrupted show.
        VisibilityState = Orvik::VisibilityState::Shown;
    }
    auto* c = Controller();
    if (!c) {
        engine::Debug::LogError("view " + gameObject()->name() + " has no UIViewController");
        return;
    }
    if (!instantHide && !c->HideBehavior.InstantAnimation && !c->HideBehavior.Animation.Enabled()) {
        engine::Debug::LogError(
            "You are trying to HIDE the (" + gameObject()->name() +
            ") UIView, but you did not enable any HIDE animations. Enable at least one HIDE "
            "animation in order to fix this issue.");
        return;
    }
    if (VisibilityState == Orvik::VisibilityState::Hiding) return;
    // Nothing to animate on an inactive object: the state goes straight to Hidden, with no hooks
    // and no OnStart or OnFinished.
    if (!gameObject()->activeInHierarchy()) {
        VisibilityState = Orvik::VisibilityState::Hidden;
        return;
    }
    hideRoutine_ = StartCoroutine(HideRoutine(c->HideBehavior.InstantAnimation || instantHide));
}

engine::Routine UIView::HideRoutine(bool instant) {
    auto* c = Controller();
    if (!c) co_return;
    UIAnimationBehavior& b = c->HideBehavior;
    RunParts(b, instant);
    VisibilityState = Orvik::VisibilityState::Hiding;
    OnHiding();
    b.OnStart.Invoke(gameObject(), !instant, !instant, false);
    // Waits slightly longer than the animation: a total of 0.3 s gives 0.35 s. An instant hide
    // does not yield at all.
    if (!instant) co_yield engine::WaitForSecondsRealtime{b.Animation.TotalDuration() + 0.05f};
    b.OnFinished.Invoke(gameObject(), !instant, !instant, false);
    // Handle and state are settled before OnHidden, so the hook sees a finished hide.
    hideRoutine_ = {};
    VisibilityState = Orvik::VisibilityState::Hidden;
    OnHidden();
    // Either the whole object goes inactive, or it stays active and just stops drawing and taking
    // input. ShowRoutine undoes the second case by enabling the canvas first and the raycaster
    // last.
    if (c->DeactiveGameObjectWhenHide) {
        gameObject()->SetActive(false);
    } else {
        if (auto* cv = Canvas()) cv->SetEnabled(false);
        if (auto* r = GraphicRaycaster()) r->SetEnabled(false);
    }
}

}  // namespace Orvik
