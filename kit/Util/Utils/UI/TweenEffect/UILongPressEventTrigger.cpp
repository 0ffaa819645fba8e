// UILongPressEventTrigger.
#include "kit/Util/Utils/UI/TweenEffect/UILongPressEventTrigger.h"

#include "engine/time/Time.h"

namespace Tarnel {

// Clearing longPressTriggered re-arms the trigger, so each new press can raise the event once.
void UILongPressEventTrigger::OnPointerDown(engine::PointerEventData&) {
    timePressStarted = engine::Time::time();
    isPointerDown = true;
    longPressTriggered = false;
}

void UILongPressEventTrigger::OnPointerUp(engine::PointerEventData&) {
    isPointerDown = false;
}

// Leaving the object cancels the press. Coming back with the pointer still held does not resume
// it; a new pointer down is needed.
void UILongPressEventTrigger::OnPointerExit(engine::PointerEventData&) {
    isPointerDown = false;
}

void UILongPressEventTrigger::Update() {
    if (!isPointerDown || longPressTriggered) return;
    // The comparison is strict: a press at 5 s with a threshold of 1 fires on the first update
    // after 6 s.
    if (engine::Time::time() - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        onLongPress.Invoke();
    }
}

}  // namespace Tarnel
