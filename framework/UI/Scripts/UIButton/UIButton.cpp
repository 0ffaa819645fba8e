// UIButton: gesture recognition (click, double click, long click, enter, exit, down, up) and feedback.
#include "framework/UI/Scripts/UIButton/UIButton.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimator.h"

namespace Orvik {

using UI::Animation::AnimationType;
using UI::Animation::UIAnimator;

// Turns pointer events into gestures and answers each enabled one with feedback, actions and a
// global event. The pointer handlers go through TriggerButtonBehavior, which drops input while the
// button is not interactable or the behaviour rests, and on to an Execute method and RunBehavior.
// Long click and double click come from coroutines started by a press and a click. Those
// coroutines share _executedLongClick and _clickedOnce with later events: a finished long click
// swallows the next click, and a second click tells the first one's coroutine that it was a
// double.
engine::Event<UIButton*, UIButtonBehaviorType>& UIButton::OnUIButtonAction() {
    // Built on the first call, so code that subscribes during static initialisation does not
    // depend on the order in which source files are initialised.
    static engine::Event<UIButton*, UIButtonBehaviorType> event;
    return event;
}

engine::Button* UIButton::Button() {
    if (!_button) _button = GetComponent<engine::Button>();
    return _button.Get();
}

engine::CanvasGroup* UIButton::CanvasGroup() {
    if (!_canvasGroup) {
        auto* g = GetComponent<engine::CanvasGroup>();
        // Without a game object nothing can be added, and the method returns null.
        if (!g && gameObject()) g = gameObject()->AddComponent<engine::CanvasGroup>();
        _canvasGroup = g;
    }
    return _canvasGroup.Get();
}

bool UIButton::Interactable() {
    auto* b = Button();
    return b ? b->interactable() : interactableWithoutButton_;
}

void UIButton::SetInteractable(bool value) {
    if (auto* b = Button())
        b->SetInteractable(value);
    else
        interactableWithoutButton_ = value;
}

void UIButton::Awake() {
    UIBaseComponent::Awake();
    _initialized = true;
}

void UIButton::Reset() {
    AllowMultipleClicks = true;
    longClickTimer_ = {};
    reEnableTimer_ = {};
    _clickedOnce = false;
    _doubleClickTimeoutCounter = 0;
    _longClickTimeoutCounter = 0;
    LongClickRegisterInterval = 1;
    DoubleClickRegisterInterval = 0.2f;
    _executedLongClick = false;
}

UIButtonBehavior* UIButton::Behavior(UIButtonBehaviorType type) {
    switch (type) {
        case UIButtonBehaviorType::OnClick:
            return &OnClick;
        case UIButtonBehaviorType::OnDoubleClick:
            return &OnDoubleClick;
        case UIButtonBehaviorType::OnLongClick:
            return &OnLongClick;
        case UIButtonBehaviorType::OnPointerEnter:
            return &OnPointerEnterBehavior;
        case UIButtonBehaviorType::OnPointerExit:
            return &OnPointerExitBehavior;
        case UIButtonBehaviorType::OnPointerDown:
            return &OnPointerDownBehavior;
        case UIButtonBehaviorType::OnPointerUp:
            return &OnPointerUpBehavior;
    }
    // Reached only with a value outside the enumerators, such as a cast integer. BehaviorEnabled
    // turns this null into its exception.
    return nullptr;
}

bool UIButton::BehaviorEnabled(UIButtonBehaviorType type) const {
    // Behavior is not const because it hands out a mutable pointer; the cast is used here only to
    // read Enabled.
    auto* b = const_cast<UIButton*>(this)->Behavior(type);
    if (!b) throw std::out_of_range("UIButtonBehaviorType " + std::to_string(static_cast<int>(type)));
    return b->Enabled;
}

void UIButton::NotifySystemOfTriggeredBehavior(UIButtonBehaviorType type) {
    OnUIButtonAction().Invoke(this, type);
}

// ---- pointer entry ----

void UIButton::OnPointerDown(engine::PointerEventData&) {
    TriggerButtonBehavior(OnPointerDownBehavior);
}
void UIButton::OnPointerUp(engine::PointerEventData&) {
    TriggerButtonBehavior(OnPointerUpBehavior);
}
void UIButton::OnPointerExit(engine::PointerEventData&) {
    TriggerButtonBehavior(OnPointerExitBehavior);
}
void UIButton::OnPointerClick(engine::PointerEventData&) {
    TriggerButtonBehavior(OnClick);
}
void UIButton::OnPointerEnter(engine::PointerEventData&) {
    TriggerButtonBehavior(OnPointerEnterBehavior);
}

void UIButton::TriggerButtonBehavior(UIButtonBehavior& b) {
    if (!Interactable() || !b.Ready) return;
    switch (b.BehaviorType()) {
        case UIButtonBehaviorType::OnClick:
            InitiateClick();
            break;
        case UIButtonBehaviorType::OnPointerEnter:
            ExecutePointerEnter();
            break;
        case UIButtonBehaviorType::OnPointerExit:
            ExecutePointerExit();
            break;
        case UIButtonBehaviorType::OnPointerDown:
            ExecutePointerDown();
            break;
        case UIButtonBehaviorType::OnPointerUp:
            ExecutePointerUp();
            break;
        // Double and long clicks have no pointer event of their own, so passing their behaviours
        // here does nothing; the timers call their Execute methods directly.
        default:
            break;
    }
}

// ---- running behaviours ----

void UIButton::RunBehavior(UIButtonBehavior& b) {
    if (!b.Enabled) return;
    // Despite its name, the flag is true once the start values have been taken. They are taken
    // once, before the first animation, because PlayAnimation plays from them and a later reading
    // could catch the element mid-tween.
    if (!_updateStartValuesRequired) {
        UpdateStartValues();
        _updateStartValuesRequired = true;
    }
    // Checked again because the Execute methods are public and can be called without passing
    // through TriggerButtonBehavior.
    if (!Interactable()) return;
    b.PlayAnimation(this, true);
    b.OnTrigger.InvokeAction(gameObject());
    b.OnTrigger.InvokeEvent();
    NotifySystemOfTriggeredBehavior(b.BehaviorType());
}

void UIButton::ExecuteClick() {
    if (!OnClick.Enabled) return;
    if (Interactable()) RunBehavior(OnClick);
    // Disabling comes after the behaviour has run; done first, it would make RunBehavior stop at
    // its Interactable check.
    if (!AllowMultipleClicks) DisableButton(DisableButtonBetweenClicksInterval);
}
void UIButton::ExecuteDoubleClick() {
    if (!OnDoubleClick.Enabled) return;
    if (Interactable()) RunBehavior(OnDoubleClick);
    if (!AllowMultipleClicks) DisableButton(DisableButtonBetweenClicksInterval);
}
void UIButton::ExecuteLongClick() {
    if (!OnLongClick.Enabled) return;
    if (Interactable()) RunBehavior(OnLongClick);
    if (!AllowMultipleClicks) DisableButton(DisableButtonBetweenClicksInterval);
}

void UIButton::RestBehavior(UIButtonBehavior& b) {
    // An inactive object gets no rest, since the coroutine that sets Ready back to true needs an
    // active one.
    if (b.DisableInterval <= 0 || !gameObject()->activeInHierarchy()) return;
    b.Ready = false;
    // The routine keeps the pointer across the wait, so b must be a member of this button, as both
    // callers pass.
    StartCoroutine(RestRoutine(&b, b.DisableInterval));
}

engine::Routine UIButton::RestRoutine(UIButtonBehavior* b, float seconds) {
    co_yield engine::WaitForSecondsRealtime{seconds};
    b->Ready = true;
}

void UIButton::ExecutePointerEnter() {
    if (!OnPointerEnterBehavior.Enabled) return;
    RunBehavior(OnPointerEnterBehavior);
    RestBehavior(OnPointerEnterBehavior);
}
void UIButton::ExecutePointerExit() {
    if (!OnPointerExitBehavior.Enabled) return;
    RunBehavior(OnPointerExitBehavior);
    RestBehavior(OnPointerExitBehavior);
}

void UIButton::ExecutePointerDown() {
    // The long click is timed from the press even when the pointer down behaviour itself is off.
    if (OnLongClick.Enabled && Interactable()) RegisterLongClick();
    if (OnPointerDownBehavior.Enabled) RunBehavior(OnPointerDownBehavior);
}
void UIButton::ExecutePointerUp() {
    // An early release cancels the timer. After a completed long click the flag is kept, so that
    // InitiateClick can drop the click that follows the release.
    if (!_executedLongClick) ResetLongClick();
    if (OnPointerUpBehavior.Enabled) RunBehavior(OnPointerUpBehavior);
}

// ---- long click ----

void UIButton::RegisterLongClick() {
    if (_executedLongClick) return;
    // Starts the count from zero, so that short presses do not add up to a long one.
    ResetLongClick();
    if (gameObject()->activeInHierarchy()) longClickTimer_ = StartCoroutine(LongClickTimer());
}
void UIButton::UnregisterLongClick() {
    if (!_executedLongClick) ResetLongClick();
}
void UIButton::ResetLongClick() {
    _executedLongClick = false;
    _longClickTimeoutCounter = 0;
    if (longClickTimer_->IsRunning()) StopCoroutine(longClickTimer_);
    longClickTimer_ = {};
}

engine::Routine UIButton::LongClickTimer() {
    for (;;) {
        // Tested before the frame time is added. With an interval of 1 and frames of 0.4 s the
        // counter reads 0, 0.4, 0.8 and 1.2, so the long click fires on the fourth pass.
        if (_longClickTimeoutCounter >= LongClickRegisterInterval) {
            ExecuteLongClick();
            _executedLongClick = true;
            co_return;
        }
        _longClickTimeoutCounter += engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
}

// ---- click and double click ----

void UIButton::InitiateClick() {
    if (_executedLongClick) {
        ResetLongClick();
        return;
    }
    if (gameObject()->activeInHierarchy()) StartCoroutine(ClickRoutine());
}

engine::Routine UIButton::ClickRoutine() {
    // The click runs at once rather than waiting to see whether a second one follows, so a double
    // click is preceded by ordinary clicks.
    ExecuteClick();
    // A second click finds _clickedOnce set, clears it and ends; the first click's routine, still
    // looping, reads that as a double click. With an interval of 0 the counter test is true at
    // once and no waiting starts.
    if (_clickedOnce || _doubleClickTimeoutCounter >= DoubleClickRegisterInterval) {
        _clickedOnce = false;
        co_return;
    }
    _clickedOnce = true;
    co_yield engine::WaitForEndOfFrame{};
    for (;;) {
        // The timeout is tested first, so it wins over a second click: with an interval of 0.2 and
        // the counter at 0.21, no double click runs even if _clickedOnce was just cleared.
        if (_doubleClickTimeoutCounter >= DoubleClickRegisterInterval) {
            _doubleClickTimeoutCounter = 0;
            _clickedOnce = false;
            co_return;
        }
        if (!_clickedOnce) {
            ExecuteDoubleClick();
            _doubleClickTimeoutCounter = 0;
            _clickedOnce = false;
            co_return;
        }
        _doubleClickTimeoutCounter += engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
}

// ---- disabling ----

void UIButton::DisableButton(float duration) {
    // A button that is already off is left alone, so this timer does not switch on one that other
    // code disabled.
    if (!Interactable()) return;
    SetInteractable(false);
    if (gameObject()->activeInHierarchy() && enabled())
        reEnableTimer_ = StartCoroutine(ReEnableRoutine(duration));
}

engine::Routine UIButton::ReEnableRoutine(float duration) {
    co_yield engine::WaitForSecondsRealtime{duration};
    SetInteractable(true);
    reEnableTimer_ = {};
}

void UIButton::OnDisable() {
    auto* rt = RectTransform();
    // Completing the tweens instead of just killing them keeps the element from staying stuck
    // partway through its feedback.
    UIAnimator::StopAnimations(rt, AnimationType::Punch, true);
    UIAnimator::StopAnimations(rt, AnimationType::State, true);
    // StopAllCoroutines below ends rest routines before they set Ready, which would leave a
    // resting gesture ignored after the button is enabled again.
    for (auto* b : {&OnPointerEnterBehavior, &OnPointerExitBehavior, &OnPointerDownBehavior,
                    &OnPointerUpBehavior, &OnClick, &OnDoubleClick, &OnLongClick})
        b->Ready = true;
    // Must run before StopAllCoroutines, while the handle still shows a pending wait; otherwise
    // the button would stay non-interactable. Without a pending wait the flag is untouched, so a
    // button disabled by code stays disabled.
    if (reEnableTimer_->IsRunning()) {
        StopCoroutine(reEnableTimer_);
        reEnableTimer_ = {};
        SetInteractable(true);
    }
    // The gesture timers end with the button; their state goes with them so the next press and click
    // start clean.
    StopAllCoroutines();
    _clickedOnce = false;
    _doubleClickTimeoutCounter = 0;
    _executedLongClick = false;
    _longClickTimeoutCounter = 0;
    longClickTimer_ = {};
}

}  // namespace Orvik
