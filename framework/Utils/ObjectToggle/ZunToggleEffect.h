// ZunToggleEffect: how a toggle is shown and hidden; the base activates its own object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Orvik {

class ZunToggleEffect : public engine::Behaviour {
  public:
    ZunToggleEffect() = default;
    ZunToggleEffect(const ZunToggleEffect&) = default;
    virtual void Visable() { gameObject()->SetActive(true); }
    virtual void Disable() { gameObject()->SetActive(false); }
};

}  // namespace Orvik
