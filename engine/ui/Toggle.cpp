// Toggle: value, group rules and the checkmark effect.
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// Holds an on/off value, keeps it in line with an optional group and fades a checkmark to match.
// Clicks and setters go through Set, which stores the value, lets the group react, then plays the
// fade and raises the event. The group can also write a member's isOn_ directly. Membership
// follows activation: enabling registers, disabling unregisters.
ToggleGroup* Toggle::group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

Graphic* Toggle::graphic() const {
    return graphic_.Get();
}
void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect(true);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // Stored before the group is asked, because AnyTogglesOn reads this member's value too; a
    // refused switch-off is put back below and returns without fade or event.
    isOn_ = on;
    ToggleGroup* g = group_.Get();
    if (g && isActiveAndEnabled()) {
        if (on) {
            g->NotifyToggleOn(this, notify);
        } else if (!g->AnyTogglesOn() && !g->allowSwitchOff()) {
            // The last member of a strict group stays on.
            isOn_ = true;
            return;
        }
    }
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic_.Get();
    if (!g) return;
    g->CrossFadeAlpha(isOn_ ? 1.f : 0.f, instant || !isActiveAndEnabled() ? 0.f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button() != PointerButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        // Silent: enabling switches the other members off without raising their events.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

}  // namespace engine
