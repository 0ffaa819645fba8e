// A button used as an on/off switch that reports each change made by a click.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace Tarnel {

class UIToggleButton : public engine::Behaviour {
  public:
    using ClickEvent = engine::Event<bool>;

    UIToggleButton() = default;
    UIToggleButton(const UIToggleButton&) = default;

    engine::Ref<engine::Toggle> _toggle;
    ClickEvent _onClickChangeEvent;
    bool _interaction = true;

    bool Interaction() const { return _interaction; }
    void SetInteraction(bool v) { _interaction = v; }
    // The toggle's on state; writing goes through the toggle, which raises its own change event.
    bool Value() const;
    void SetValue(bool on);
    // Bound to the button: unless Interaction is off, flips the toggle and raises the click event
    // with the new state.
    void OnButtonClick();
};

}  // namespace Tarnel
