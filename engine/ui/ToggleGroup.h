// ToggleGroup: at most one toggle on among its members (exactly one unless switching off is allowed).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
  public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other member off (notifying them).
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // The first member that is on, or null.
    Toggle* GetFirstActiveToggle() const;
    // Turns every member off (allowed even without allowSwitchOff).
    void SetAllTogglesOff(bool sendCallback = true);
    // Live members in registration order.
    std::vector<Toggle*> toggles() const;

    // With switching off not allowed and no member on, the first active member is turned on.
    void EnsureValidState();
    void Start() override;

  private:
    bool allowSwitchOff_ = false;
    // Not copied: the copy's toggles join it when they are set up.
    NotCloned<std::vector<Ref<Toggle>>> toggles_;
};

}  // namespace engine
