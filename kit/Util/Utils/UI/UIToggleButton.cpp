// A toggle flipped by a button click.
#include "kit/Util/Utils/UI/UIToggleButton.h"

namespace Tarnel {

bool UIToggleButton::Value() const {
    auto* t = _toggle.Get();
    return t && t->isOn();
}

void UIToggleButton::SetValue(bool on) {
    if (auto* t = _toggle.Get()) t->SetIsOn(on);
}

void UIToggleButton::OnButtonClick() {
    if (!_interaction) return;
    auto* t = _toggle.Get();
    if (!t) return;
    t->SetIsOn(!t->isOn());
    _onClickChangeEvent.Invoke(t->isOn());
}

}  // namespace Tarnel
