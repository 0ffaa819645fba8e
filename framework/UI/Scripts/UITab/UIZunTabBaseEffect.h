// UIZunTabBaseEffect: switches a tab's look between normal (not selected) and disabled (selected).
#pragma once

#include "engine/core/Component.h"

namespace Orvik {

class UIZunTabBaseEffect : public engine::Behaviour {
  public:
    UIZunTabBaseEffect() = default;
    UIZunTabBaseEffect(const UIZunTabBaseEffect&) = default;
    // Normal look: the tab is not selected.
    virtual void Enable() {}
    // Disabled look: the tab is the selected one.
    virtual void Disable() {}
    void Play(bool enable) {
        if (enable)
            Enable();
        else
            Disable();
    }
};

}  // namespace Orvik
