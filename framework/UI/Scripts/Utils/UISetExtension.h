// UISetExtensions: sets a toggle, slider, scroll bar or drop-down without raising its change notification.
#pragma once

namespace engine {
class Dropdown;
class Scrollbar;
class Slider;
class Toggle;
}  // namespace engine

namespace Orvik {

// Null controls are ignored.
class UISetExtensions {
  public:
    // Raises the control's change notification only when `sendCallback`.
    static void Set(engine::Toggle* instance, bool value, bool sendCallback = false);
    static void Set(engine::Slider* instance, float value, bool sendCallback = false);
    static void Set(engine::Scrollbar* instance, float value, bool sendCallback = false);
    // Never notifies; the caption shows the new choice.
    static void Set(engine::Dropdown* instance, int value);
};

}  // namespace Orvik
