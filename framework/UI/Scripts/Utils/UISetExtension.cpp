// UISetExtensions: silent value setters of the UI toolkit's controls.
#include "framework/UI/Scripts/Utils/UISetExtension.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Orvik {

// Routes each value to the control's notifying or silent setter, as the flag chooses, after a null
// check. The toggle, slider and scroll bar overloads share this shape and are silent unless asked
// otherwise; the drop-down has no flag.
void UISetExtensions::Set(engine::Toggle* t, bool value, bool sendCallback) {
    if (!t) return;
    if (sendCallback)
        t->SetIsOn(value);
    else
        t->SetIsOnWithoutNotify(value);
}

void UISetExtensions::Set(engine::Slider* s, float value, bool sendCallback) {
    if (!s) return;
    if (sendCallback)
        s->SetValue(value);
    else
        s->SetValueWithoutNotify(value);
}

void UISetExtensions::Set(engine::Scrollbar* s, float value, bool sendCallback) {
    if (!s) return;
    if (sendCallback)
        s->SetValue(value);
    else
        s->SetValueWithoutNotify(value);
}

void UISetExtensions::Set(engine::Dropdown* d, int value) {
    if (!d) return;
    d->SetValueWithoutNotify(value);
    // Runs after the value is stored, so that the caption is refreshed from the new choice and not
    // the previous one.
    d->RefreshShownValue();
}

}  // namespace Orvik
