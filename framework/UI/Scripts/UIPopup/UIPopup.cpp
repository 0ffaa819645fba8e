// UIPopup: state machine, show and hide routines, interruptions and the click-outside backdrop.
#include "framework/UI/Scripts/UIPopup/UIPopup.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/UI/Scripts/Base/UISound.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimator.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace Orvik {

using engine::Vector3;
using UI::Animation::AnimationType;
using UI::Animation::UIAnimation;
using UI::Animation::UIAnimator;

namespace {
// Builds the tween id from the popup's instance id: instance 42 gets "42-Content-Fade", so killing
// it leaves the content fades of other popups running.
std::string ContentFadeId(const engine::Object* o) {
    return std::to_string(o->GetInstanceID()) + "-Content-Fade";
}
}  // namespace

void UIPopup::Awake() {
    UIBaseComponent::Awake();
    _initialized = false;
    // A part whose RectTransform is already set keeps it, and a missing child leaves it null;
    // Initialize wires no backdrop click without an overlay rect.
    auto take = [this](UIContainer& part, const char* child) {
        if (part.RectTransform) return;
        if (auto* t = transform()->Find(child)) part.RectTransform = engine::RectTransform::Of(t);
    };
    take(Container, "Container");
    take(Overlay, "Overlay");
    // Must follow the lookups above, because Init records the start values of the rect that was
    // just found.
    Container.Init();
    Overlay.Init();
}

UIPopupController* UIPopup::Controller() const {
    return GetComponent<UIPopupController>();
}

UIPopupManager* UIPopup::PopupManager() const {
    auto* c = Controller();
    return c ? c->PopupManager() : nullptr;
}

// During the first frame of a show, and while a deferred show waits for a hide to end,
// VisibilityState does not yet read Showing. This covers both gaps.
bool UIPopup::IsShowPending() const {
    return showRoutine_->IsRunning() || deferredShows_ > 0;
}

// Looked up on first use and cached. A null result is not remembered, so a canvas added later is
// still found; the two getters below work the same way.
engine::Canvas* UIPopup::Canvas() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    return _canvas.Get();
}
engine::GraphicRaycaster* UIPopup::GraphicRaycaster() {
    if (!_graphicRaycaster) _graphicRaycaster = GetComponent<engine::GraphicRaycaster>();
    return _graphicRaycaster.Get();
}
engine::CanvasGroup* UIPopup::CanvasGroup() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    return _canvasGroup.Get();
}

// ParameterAs calls this only when a value is present, so type() names the real type of the
// argument.
void UIPopup::ReportWrongParameter(const std::string& expected) const {
    engine::Debug::LogError("Popup " + gameObject()->name() + " expects a parameter of type " + expected +
                            " but was given " + engine::QualifiedTypeName(Parameter->type()) +
                            "; it shows without it");
}

// The result tells the manager whether the press was used. Hide is called on the popup itself, not
// through the controller, so a back press during a show interrupts it, while the controller would
// ignore it.
bool UIPopup::OnBackClick() {
    UIBaseComponent::OnBackClick();
    auto* c = Controller();
    bool close = c && c->CloseByBackButton;
    if (close) Hide(false);
    return close;
}

void UIPopup::OnCloseClick() {
    Hide(false);
}
void UIPopup::OnShown() {
    OnShownEvent.Invoke();
}
void UIPopup::OnHiding() {
    OnHidingEvent.Invoke();
}
void UIPopup::OnShowing() {
    OnShowingEvent.Invoke();
}
void UIPopup::OnHidden() {
    OnHiddenEvent.Invoke();
}

// Both ways of reaching Shown, a finished show routine and a repeated show of an open popup, call
// OnShown through here.
void UIPopup::GuardedOnShown() {
    CallShownLoggingErrors([this] { OnShown(); });
}

void UIPopup::Initialize(std::any p) {
    if (_initialized) return;
    // Stored before OnInit so that the hook can already read the argument. An empty one leaves
    // Parameter as it was, whereas Show replaces it even with an empty value.
    if (p.has_value()) Parameter = std::move(p);
    VisibilityState = Orvik::VisibilityState::Hidden;
    Overlay.Disable();
    Container.Disable();
    auto* c = Controller();
    if (c && c->CloseByClickOutside && Overlay.RectTransform) {
        auto* go = Overlay.RectTransform->gameObject();
        // A button already on the overlay is reused with its own transition; one added here gets
        // none, so the backdrop does not change its look when pressed.
        auto* button = go->GetComponent<engine::Button>();
        if (!button) {
            button = go->AddComponent<engine::Button>();
            button->SetTransition(engine::Selectable::Transition::None);
        }
        // The handler holds a Ref and tests it, so a click that arrives after the popup is gone
        // does nothing.
        engine::Ref<UIPopup> self(this);
        button->onClick().Subscribe([self] {
            if (self) self->OnOverlayClick();
        });
    }
    OnInit();
    _initialized = true;
}

void UIPopup::OnOverlayClick() {
    UISound::Play("TapButton");
    Hide(false);
}

// Picks the sibling index that decides drawing order. Without a controller or a manager the popup
// stays where it is.
void UIPopup::PlaceInStack() {
    auto* c = Controller();
    auto* m = PopupManager();
    if (!c || !m) return;
    if (c->AlwaysOnTop) {
        MoveToTop();
        return;
    }
    // Both always-on-top orders are 0 when there is no such popup, which selects the second
    // branch. For a reused popup at index 0 with active ones at 1 and 2, that gives 2 + 1 = 3, and
    // the clamp below brings it to the last valid index, 2.
    int index = m->GetHighestAlwaysOnTopPopupOrder() >= 1 ? m->GetLowestAlwaysOnTopPopupOrder() - 1
                                                          : m->GetActiveTopPopupOrder() + 1;
    auto* parent = transform()->parent();
    int last = parent ? parent->childCount() - 1 : 0;
    SetOrderInParent(std::clamp(index, 0, std::max(0, last)));
}

void UIPopup::Show(std::any p) {
    // Stored before the checks, so a Show that arrives while one is running still replaces the
    // argument, and OnShown at the end of that show sees the new one.
    Parameter = std::move(p);
    // Must precede the state checks: a popup caught in the middle of a hide is set to Hidden here
    // and then goes through the full show routine.
    StopHide();
    auto* c = Controller();
    if (!c) {
        engine::Debug::LogError(gameObject()->name() + " doesn't have component UIPopupController!");
        return;
    }
    if (!c->ShowBehavior.InstantAnimation && !c->ShowBehavior.Animation.Enabled()) {
        engine::Debug::LogError("You are trying to SHOW the (" + gameObject()->name() +
                                ") UIPopup, but you did not enable any SHOW animations. Enable at least one "
                                "SHOW animation in order to fix this issue.");
        return;
    }
    // The running show continues undisturbed; restarting it would repeat OnShowing and the
    // animation.
    if (VisibilityState == Orvik::VisibilityState::Showing) return;
    PlaceInStack();
    if (VisibilityState != Orvik::VisibilityState::Shown) {
        // A popup deactivated by its last hide must be active to run its show.
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
        showRoutine_ = StartCoroutine(ShowRoutine(c->ShowBehavior.InstantAnimation));
        return;
    }
    // An open popup is only restacked, kept in the visible list and told OnShown again for its new
    // argument. No animation plays and OnShowing is not called.
    if (auto* m = PopupManager()) m->AddVisiblePopup(this);
    GuardedOnShown();
}

// Only the container is handed to the animator; the overlay is switched on and off without
// animation by the routines.
void UIPopup::RunParts(UIPopupBehavior& b, bool instant) {
    UIAnimator::PlayParts(Container, Container.RectTransform.Get(), b.Animation, instant);
}

// The content fade runs on unscaled time so a popup opened while the game is paused still appears,
// and a new fade replaces the one still running (a hide's fade would otherwise win after a show).
void UIPopup::FadeContentTo(float alpha, float duration) {
    auto* g = CanvasGroup();
    if (!g) {
        g = gameObject()->AddComponent<engine::CanvasGroup>();
        _canvasGroup = g;
    }
    std::string id = ContentFadeId(this);
    // Comes before the instant branch too, since a tween left running would overwrite the alpha
    // set there.
    engine::Tweens::Kill(id);
    if (duration <= 0) {
        g->SetAlpha(alpha);
        return;
    }
    engine::FadeTo(g, alpha, duration).SetId(id).SetUpdate(true);
}

engine::Routine UIPopup::ShowRoutine(bool instant) {
    co_yield nullptr;
    // Read after the frame's wait, since the controller may have been removed in the meantime.
    auto* c = Controller();
    if (!c) co_return;
    UIPopupBehavior& b = c->ShowBehavior;
    UIAnimator::StopAnimations(Container.RectTransform.Get(), b.Animation.AnimationType, true);
    gameObject()->SetActive(true);
    // A hide that does not deactivate the object turns the canvas and raycaster off, so each show
    // has to turn them on again.
    if (auto* cv = Canvas()) cv->SetEnabled(true);
    if (auto* r = GraphicRaycaster()) r->SetEnabled(true);
    Container.Enable();
    if (c->ShowOverlay)
        Overlay.Enable();
    else
        Overlay.Disable();
    RunParts(b, instant);
    // Without FadeContent the alpha is still set to 1 at once, which also ends a fade that an
    // interrupted hide left behind.
    if (c->FadeContent)
        FadeContentTo(1, instant ? 0.f : b.Animation.TotalDuration());
    else
        FadeContentTo(1, 0);
    // Set before the callbacks so that OnShowing and the start action read Showing.
    VisibilityState = Orvik::VisibilityState::Showing;
    OnShowing();
    b.OnStart.Invoke(gameObject(), !instant, !instant, false);
    if (!instant) co_yield engine::WaitForSecondsRealtime{b.Animation.TotalDuration()};
    b.OnFinished.Invoke(gameObject(), !instant, !instant, false);
    // Cleared before completion so that a Hide called from OnShown does not find this routine
    // running and try to stop it from inside itself.
    showRoutine_ = {};
    OnShowAnimCompleted();
}

void UIPopup::OnShowAnimCompleted() {
    // OnShown runs while the state still reads Showing, so a controller Hide called from it has no
    // effect; that one acts only on Shown.
    GuardedOnShown();
    VisibilityState = Orvik::VisibilityState::Shown;
    if (auto* m = PopupManager()) {
        m->RemoveHiddenFromVisiblePopups();
        m->AddVisiblePopup(this);
    }
}

void UIPopup::Hide(bool instantHide) {
    // Turns a running show into Shown before the checks below, so the hide starts from a settled
    // state.
    StopShow();
    auto* c = Controller();
    if (!c) {
        engine::Debug::LogError(gameObject()->name() + " doesn't have component UIPopupController!");
        return;
    }
    if (!instantHide && !c->HideBehavior.InstantAnimation && !c->HideBehavior.Animation.Enabled()) {
        engine::Debug::LogError("You are trying to HIDE the (" + gameObject()->name() +
                                ") UIPopup, but you did not enable any HIDE animations. Enable at least one "
                                "HIDE animation in order to fix this issue.");
        return;
    }
    // A second Hide leaves the first one to finish, even when the second asks for an instant hide.
    if (VisibilityState == Orvik::VisibilityState::Hiding) return;
    // An inactive parent leads here too. This path calls OnHidden but skips OnHiding and the hide
    // behavior's start and finish actions.
    if (!gameObject()->activeInHierarchy()) {
        // Nothing is drawn; finish the hide at once.
        OnTweenHideCompleted();
        return;
    }
    hideRoutine_ = StartCoroutine(HideRoutine(c->HideBehavior.InstantAnimation || instantHide));
}

engine::Routine UIPopup::HideRoutine(bool instant) {
    auto* c = Controller();
    if (!c) co_return;
    UIPopupBehavior& b = c->HideBehavior;
    UIAnimator::StopAnimations(Container.RectTransform.Get(), b.Animation.AnimationType, true);
    RunParts(b, instant);
    if (c->FadeContent) FadeContentTo(0, instant ? 0.f : b.Animation.TotalDuration());
    VisibilityState = Orvik::VisibilityState::Hiding;
    OnHiding();
    b.OnStart.Invoke(gameObject(), !instant, !instant, false);
    // An animation of 0.3 s waits 0.35 s, so the parts are disabled only after their tweens and
    // the fade have had their full time.
    if (!instant) co_yield engine::WaitForSecondsRealtime{b.Animation.TotalDuration() + 0.05f};
    b.OnFinished.Invoke(gameObject(), !instant, !instant, false);
    hideRoutine_ = {};
    OnTweenHideCompleted();
}

void UIPopup::OnTweenHideCompleted() {
    // Set before the list is cleaned, because RemoveHiddenFromVisiblePopups decides by this state.
    VisibilityState = Orvik::VisibilityState::Hidden;
    if (auto* m = PopupManager()) {
        m->RemoveVisiblePopup(this);
        m->RemoveHiddenFromVisiblePopups();
    }
    // Called before the parts are disabled, so handlers still find them as the hide left them.
    OnHidden();
    Overlay.Disable();
    Container.Disable();
    auto* c = Controller();
    if (c && c->DeactiveGameObjectWhenHide) {
        gameObject()->SetActive(false);
    } else {
        if (auto* cv = Canvas()) cv->SetEnabled(false);
        if (auto* r = GraphicRaycaster()) r->SetEnabled(false);
    }
    // Comes last because the steps above still use the object. The manager's cache entry then
    // reads null, and the next ShowPopup builds a new popup.
    if (c && c->AfterHideBehaviour == AfterHideBehaviour::Destroy) engine::Object::Destroy(gameObject());
}

// Abandons a running hide. OnHidden is not called for it and the parts stay enabled, ready for the
// show that follows.
void UIPopup::StopHide() {
    if (!hideRoutine_->IsRunning()) return;
    engine::Debug::Log("Stop Hide");
    StopCoroutine(hideRoutine_);
    hideRoutine_ = {};
    VisibilityState = Orvik::VisibilityState::Hidden;
    UIAnimator::StopAnimations(Container.RectTransform.Get(), AnimationType::Hide, true);
    // Leaving the list now lets the following show append the popup at the end, as the newest one.
    if (auto* m = PopupManager()) m->RemoveVisiblePopup(this);
}

// Abandons a running show and treats the popup as open, without calling OnShown; the animation is
// stopped where Hide needs to take over.
void UIPopup::StopShow() {
    if (!showRoutine_->IsRunning()) return;
    engine::Debug::Log("Stop Show");
    StopCoroutine(showRoutine_);
    showRoutine_ = {};
    UIAnimator::StopAnimations(Container.RectTransform.Get(), AnimationType::Show, true);
    VisibilityState = Orvik::VisibilityState::Shown;
    if (auto* m = PopupManager()) m->AddVisiblePopup(this);
}

}  // namespace Orvik
