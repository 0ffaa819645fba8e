// Switches a list of controls interactive or not at once.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Tarnel {

class UIListSelectedInteraction : public engine::Behaviour {
  public:
    UIListSelectedInteraction() = default;
    UIListSelectedInteraction(const UIListSelectedInteraction&) = default;

    // May be missing (none): then writing Interactable only stores the flag.
    std::optional<std::vector<engine::Ref<engine::Selectable>>> _lstUISelectable;
    bool _interactable = true;

    bool Interactable() const { return _interactable; }
    // Stores the flag and sets it on every listed control (destroyed ones are skipped).
    void SetInteractable(bool value);
    // Creates the list when missing and appends (no duplicate check; the control's flag is kept).
    void AddSelectable(engine::Selectable* selectable);
    // Removes the first occurrence.
    void RemoveSelectable(engine::Selectable* selectable);
};

}  // namespace Tarnel
