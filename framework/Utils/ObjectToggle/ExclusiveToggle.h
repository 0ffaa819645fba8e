// Shared logic of the two toggle families (scene objects and UI objects): one shown at a time per group.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace Orvik::detail {

// Creation step: the first active toggle of a group becomes current, later ones switch off.
// Without a group the error line is `missingGroupPrefix` + the object's name.
template <class Toggle>
void AwakeToggle(Toggle& t, const std::string& missingGroupPrefix) {
    auto* g = t.group.Get();
    if (!g) {
        engine::Debug::LogError(missingGroupPrefix + t.gameObject()->name());
        return;
    }
    if (!t.gameObject()->activeSelf()) return;
    if (!g->current)
        t.Show();
    else if (g->current.Get() != &t)
        t.gameObject()->SetActive(false);
}

template <class Toggle>
void ShowToggle(Toggle& t) {
    if (auto* g = t.group.Get())
        g->ChangeTab(&t);
    else
        t.SetVisible(true);
}

template <class Toggle>
void HideToggle(Toggle& t) {
    if (auto* g = t.group.Get())
        g->HideTab(&t);
    else
        t.SetVisible(false);
}

// Through the effect when one is set, else the object's own active flag; the group is not told.
template <class Toggle>
void SetToggleVisible(Toggle& t, bool visible) {
    if (auto* e = t.effect.Get()) {
        if (visible)
            e->Visable();
        else
            e->Disable();
    } else {
        t.gameObject()->SetActive(visible);
    }
}

// Hides the current toggle, then shows `obj` (also when it is the current one).
template <class Group, class Toggle>
void ChangeGroupTab(Group& g, Toggle* obj) {
    if (auto* c = g.current.Get()) c->SetVisible(false);
    g.current = obj;
    if (obj) obj->SetVisible(true);
}

// Clears current when it is `obj`; hides `obj` in every case.
template <class Group, class Toggle>
void HideGroupTab(Group& g, Toggle* obj) {
    if (g.current.Get() == obj) g.current = nullptr;
    if (obj) obj->SetVisible(false);
}

}  // namespace Orvik::detail
