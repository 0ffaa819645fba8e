// FingerEventRaycaster2D: the trigger pick and the routing table of gestures.
#include "kit/Util/Fingers/FingerEventRaycaster2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Tarnel {

using engine::GestureState;

// Replaces the pan target between reports: the next Executing or Ended report goes to obj, or to
// nobody when obj is null. The override lasts until the pan ends or the next Began picks again by
// ray cast.
void FingerEventRaycaster2D::SetDragSelected(FingerEventObjectTrigger* obj) {
    _dragSelection = obj;
}

FingerEventObjectTrigger* FingerEventRaycaster2D::Raycast(float screenX, float screenY) {
    auto* cam = _cam.Get();
    if (!cam) return nullptr;
    const engine::Vector3 p = cam->ScreenToWorldPoint({screenX, screenY, 0});
    // A ray of zero length: every collider that holds the point.
    FingerEventObjectTrigger* choice = nullptr;
    // The mask is inverted into the layers to query, so the default of 0 excludes none.
    for (auto* collider : engine::Physics2D::OverlapPointAll({p.x, p.y}, ~IgnoreLayerMask)) {
        auto* go = collider ? collider->gameObject() : nullptr;
        if (!go) continue;
        auto* trigger = go->GetComponent<FingerEventObjectTrigger>();
        // A collider without a trigger is passed over, so it does not hide a trigger found later
        // in the list.
        if (!trigger) continue;
        // The first trigger stands unless IsHigherLayerFunc prefers a later one. With hits on
        // layers 3, 8 and 6 and a function returning a > b, the choice goes from 3 to 8, and 6
        // then loses to 8.
        if (!choice) {
            choice = trigger;
        } else if (IsHigherLayerFunc && IsHigherLayerFunc(go->layer(), choice->gameObject()->layer())) {
            choice = trigger;
        }
    }
    return choice;
}

void FingerEventRaycaster2D::TapGestureCallback(engine::GestureRecognizer& gesture) {
    if (gesture.State() != GestureState::Ended) return;
    if (auto* t = Raycast(gesture.FocusX(), gesture.FocusY())) {
        t->onTap.Invoke(gesture);
        return;
    }
    // The UI test applies only to a tap that found no trigger; a trigger hit has already been
    // served and returned above.
    auto* system = _fingerSystem.Get();
    if (system && system->IsPointerOverUIObject()) return;
    TapNullEvent.Invoke(gesture.Focus());
}

void FingerEventRaycaster2D::DoubleTapGestureCallback(engine::GestureRecognizer& gesture) {
    if (gesture.State() != GestureState::Ended) return;
    if (auto* t = Raycast(gesture.FocusX(), gesture.FocusY())) t->onDoubleTap.Invoke(gesture);
}

// A full press raises onLongPress twice on one trigger, at Began and at Ended, so handlers must
// look at the state. The second call comes only when the finger is lifted over the trigger where
// the press began.
void FingerEventRaycaster2D::LongPressGestureCallback(engine::GestureRecognizer& gesture) {
    if (gesture.State() == GestureState::Began) {
        if (auto* t = Raycast(gesture.FocusX(), gesture.FocusY())) {
            _longPressSelection = t;
            t->onLongPress.Invoke(gesture);
        }
    } else if (gesture.State() == GestureState::Ended) {
        auto* t = Raycast(gesture.FocusX(), gesture.FocusY());
        auto* selected = _longPressSelection.Get();
        // Cleared before the event is raised, so a handler already sees no press target, and a
        // release elsewhere forgets it too.
        _longPressSelection = nullptr;
        if (t && t == selected) t->onLongPress.Invoke(gesture);
    }
}

void FingerEventRaycaster2D::PanGestureCallback(engine::GestureRecognizer& gesture) {
    switch (gesture.State()) {
        case GestureState::Began:
            _dragSelection = Raycast(gesture.FocusX(), gesture.FocusY());
            if (auto* t = _dragSelection.Get()) t->onPan.Invoke(gesture);
            break;
        case GestureState::Executing:
            // No new ray cast here: the stored target is read on each report, which is what keeps
            // a pan on its object and lets SetDragSelected redirect it midway.
            if (auto* t = _dragSelection.Get()) t->onPan.Invoke(gesture);
            break;
        case GestureState::Ended:
            if (auto* t = _dragSelection.Get()) t->onPan.Invoke(gesture);
            // Cleared after the event, so the last onPan handler can still read _dragSelection.
            _dragSelection = nullptr;
            break;
        default:
            break;
    }
}

// The system's flags are read at this moment only. A gesture switched on later reaches this
// component after the next disable and enable.
void FingerEventRaycaster2D::OnEnable() {
    if (!_fingerSystem) _fingerSystem = FingerEventSystem::Instance();
    auto* system = _fingerSystem.Get();
    if (!system) return;
    auto& l = *_listening;
    // Remembered apart from _fingerSystem, so that OnDisable unsubscribes from the system used
    // here even if that field has been reassigned since.
    l.system = system;
    if (system->tap)
        l.tap = system->OnTap.Subscribe([this](engine::GestureRecognizer& g) { TapGestureCallback(g); });
    if (system->doubleTap)
        l.doubleTap = system->OnDoubleTap.Subscribe(
            [this](engine::GestureRecognizer& g) { DoubleTapGestureCallback(g); });
    if (system->pan)
        l.pan = system->OnPan.Subscribe([this](engine::GestureRecognizer& g) { PanGestureCallback(g); });
    if (system->longPress)
        l.longPress = system->OnLongPress.Subscribe(
            [this](engine::GestureRecognizer& g) { LongPressGestureCallback(g); });
}

void FingerEventRaycaster2D::OnDisable() {
    auto& l = *_listening;
    if (auto* system = l.system.Get()) {
        system->OnTap.Unsubscribe(l.tap);
        system->OnDoubleTap.Unsubscribe(l.doubleTap);
        system->OnPan.Unsubscribe(l.pan);
        system->OnLongPress.Unsubscribe(l.longPress);
    }
    l = Listening{};
}

}  // namespace Tarnel
