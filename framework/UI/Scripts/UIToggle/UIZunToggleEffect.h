// UIZunToggleEffect: how a UI toggle is shown and hidden; the base activates its own object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Orvik {

class UIZunToggleEffect : public engine::Behaviour {
  public:
    UIZunToggleEffect() = default;
    UIZunToggleEffect(const UIZunToggleEffect&) = default;
    virtual void Visable() { gameObject()->SetActive(true); }
    virtual void Disable() { gameObject()->SetActive(false); }
};

}  // namespace Orvik
