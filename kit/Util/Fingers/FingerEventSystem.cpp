// FingerEventSystem: recogniser set-up, forwarding and the over-UI test.
#include "kit/Util/Fingers/FingerEventSystem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace Tarnel {

// Builds one recogniser, ties its state reports to a member callback and stores it in slot. It
// does not register it with the engine: Start does that afterwards, once thresholds and touch
// counts are set.
template <class G>
void FingerEventSystem::Create(engine::NotCloned<std::shared_ptr<G>>& slot,
                               void (FingerEventSystem::*callback)(engine::GestureRecognizer&)) {
    auto gesture = std::make_shared<G>();
    // The recogniser is owned here, so the handler never outlives this component.
    gesture->StateUpdated.Subscribe([this, callback](engine::GestureRecognizer& g) { (this->*callback)(g); });
    slot = gesture;
}

void FingerEventSystem::Start() {
    engine::Gestures::SetShowTouches(showTouch);
    if (tap) Create(_tapGesture, &FingerEventSystem::TapGestureCallback);
    // This is the same recogniser type as the single tap; only the touch limits, both 2, tell the
    // two apart.
    if (doubleTap) {
        Create(_doubleTapGesture, &FingerEventSystem::DoubleTapGestureCallback);
        (*_doubleTapGesture)->MinimumNumberOfTouchesToTrack = 2;
        (*_doubleTapGesture)->MaximumNumberOfTouchesToTrack = 2;
    }
    if (pan) {
        Create(_panGesture, &FingerEventSystem::PanGestureCallback);
        (*_panGesture)->ThresholdUnits = 0.05f;
    }
    if (scale) Create(_scaleGesture, &FingerEventSystem::ScaleGestureCallback);
    if (longPress) {
        Create(_longPressGesture, &FingerEventSystem::LongPressGestureCallback);
        (*_longPressGesture)->MinimumDurationSeconds = _minimumLongPressSeconds;
    }
    if (swipe) Create(_swipeGesture, &FingerEventSystem::SwipeGestureCallback);
    if (rotate) Create(_rotateGesture, &FingerEventSystem::RotateGestureCallback);
    // Registered in the order created: tap, two-finger tap, pan, scale, long press, swipe, rotate.
    auto add = [](const auto& g) {
        // A slot whose flag was off at Start is still null and is skipped.
        if (g) engine::Gestures::AddGesture(g);
    };
    add(*_tapGesture);
    add(*_doubleTapGesture);
    add(*_panGesture);
    add(*_scaleGesture);
    add(*_longPressGesture);
    add(*_swipeGesture);
    add(*_rotateGesture);
}

// Undoes the registrations of Start. It goes by the slots and not by the flags, so a flag changed
// after Start cannot leave a recogniser registered, and the null test also covers a component
// destroyed before Start ran.
void FingerEventSystem::OnDestroy() {
    auto remove = [](const auto& g) {
        if (g) engine::Gestures::RemoveGesture(g);
    };
    remove(*_tapGesture);
    remove(*_doubleTapGesture);
    remove(*_panGesture);
    remove(*_scaleGesture);
    remove(*_longPressGesture);
    remove(*_swipeGesture);
    remove(*_rotateGesture);
    // This override replaces the base version, so the singleton's own clean-up has to be called
    // explicitly.
    ManualSingletonMono::OnDestroy();
}

// Like the other callbacks below, this forwards without filtering on state, so subscribers must
// test State() themselves, as FingerEventRaycaster2D and ZunPanZoom do.
void FingerEventSystem::TapGestureCallback(engine::GestureRecognizer& gesture) {
    OnTap.Invoke(gesture);
}
void FingerEventSystem::DoubleTapGestureCallback(engine::GestureRecognizer& gesture) {
    OnDoubleTap.Invoke(gesture);
}
void FingerEventSystem::PanGestureCallback(engine::GestureRecognizer& gesture) {
    OnPan.Invoke(gesture);
}
void FingerEventSystem::ScaleGestureCallback(engine::GestureRecognizer& gesture) {
    OnScale.Invoke(gesture);
}
void FingerEventSystem::LongPressGestureCallback(engine::GestureRecognizer& gesture) {
    OnLongPress.Invoke(gesture);
}
void FingerEventSystem::SwipeGestureCallback(engine::GestureRecognizer& gesture) {
    OnSwipe.Invoke(gesture);
}
void FingerEventSystem::RotateGestureCallback(engine::GestureRecognizer& gesture) {
    OnRotate.Invoke(gesture);
}

bool FingerEventSystem::IsPointerOverUIObject() const {
    auto* events = engine::EventSystem::current();
    // Without an event system nothing counts as UI, so callers carry on with the gesture.
    if (!events) return false;
    engine::PointerEventData data;
    // The test uses the input's last pointer position, not the focus point of the gesture being
    // handled.
    data.position_ = engine::Input::LastPointerPosition();
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    // All hits are searched, not just the first, so an object on _uiLayer counts even when
    // something on another layer is listed before it.
    for (auto& hit : hits) {
        auto* go = hit.gameObject.Get();
        if (go && go->layer() == _uiLayer) return true;
    }
    return false;
}

}  // namespace Tarnel
