// The energy value of the menu's currency row.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Vantor {

// Listens to the energy store only while enabled (and the player data is ready).
class UIEnergy : public engine::Behaviour {
  public:
    UIEnergy() = default;
    UIEnergy(const UIEnergy&) = default;

    engine::Ref<engine::Text> _txtValue;

    // Listener of PlayerEnergy.OnEnergyChanged.
    void OnValueChanged(int32_t value);
    // Debug: fills energy to its cap.
    void OnBtnPlusClick();

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::NotCloned<engine::Subscription> _subscription;  // the original's own, not a copy's
};

}  // namespace Vantor
