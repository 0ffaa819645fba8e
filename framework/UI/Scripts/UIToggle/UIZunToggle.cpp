// UIZunToggle and UIZunToggleGroup: exclusive visibility of a set of UI objects.
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace Orvik {

void UIZunToggle::Awake() {
    auto* g = group.Get();
    if (!g) {
        engine::Debug::LogError("zun toggle group null " + gameObject()->name());
        return;
    }
    if (!gameObject()->activeSelf()) return;
    if (!g->current) {
        Show();
    } else if (g->current.Get() != this) {
        gameObject()->SetActive(false);
    }
}

void UIZunToggle::Show() {
    if (auto* g = group.Get())
        g->ChangeTab(this);
    else
        SetVisible(true);
}

void UIZunToggle::Hide() {
    if (auto* g = group.Get())
        g->HideTab(this);
    else
        SetVisible(false);
}

void UIZunToggle::SetVisible(bool visible) {
    if (auto* e = effect.Get()) {
        if (visible)
            e->Visable();
        else
            e->Disable();
    } else {
        gameObject()->SetActive(visible);
    }
}

bool UIZunToggle::Visible() const {
    return gameObject()->activeSelf();
}

void UIZunToggleGroup::ChangeTab(UIZunToggle* obj) {
    if (auto* c = current.Get()) c->SetVisible(false);
    current = obj;
    if (obj) obj->SetVisible(true);
}

void UIZunToggleGroup::HideTab(UIZunToggle* obj) {
    if (current.Get() == obj) current = nullptr;
    if (obj) obj->SetVisible(false);
}

}  // namespace Orvik
