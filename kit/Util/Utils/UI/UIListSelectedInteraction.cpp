// A list of controls switched interactive together.
#include "kit/Util/Utils/UI/UIListSelectedInteraction.h"

#include <algorithm>

namespace Tarnel {

// Keeps one interactable flag and pushes it to the listed controls at the moment it is written, so
// a control added later keeps its own state until the next write.
void UIListSelectedInteraction::SetInteractable(bool value) {
    _interactable = value;
    if (!_lstUISelectable) return;
    for (auto& s : *_lstUISelectable)
        if (auto* sel = s.Get()) sel->SetInteractable(value);
}

void UIListSelectedInteraction::AddSelectable(engine::Selectable* selectable) {
    if (!_lstUISelectable) _lstUISelectable.emplace();
    _lstUISelectable->emplace_back(selectable);
}

void UIListSelectedInteraction::RemoveSelectable(engine::Selectable* selectable) {
    if (!_lstUISelectable) return;
    auto& l = *_lstUISelectable;
    // The comparison is on what Get() yields, so a null argument matches the first entry that no
    // longer resolves to a control.
    auto it = std::find_if(l.begin(), l.end(), [&](const auto& r) { return r.Get() == selectable; });
    if (it != l.end()) l.erase(it);
}

}  // namespace Tarnel
