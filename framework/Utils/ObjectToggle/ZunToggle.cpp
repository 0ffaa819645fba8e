// ZunToggle and ZunToggleGroup: exclusive visibility of a set of scene objects.
#include "framework/Utils/ObjectToggle/ZunToggle.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace Orvik {

void ZunToggle::Awake() {
    auto* g = group.Get();
    if (!g) {
        engine::Debug::LogError(gameObject()->name());
        return;
    }
    if (!gameObject()->activeSelf()) return;
    if (!g->current) {
        Show();
    } else if (g->current.Get() != this) {
        gameObject()->SetActive(false);
    }
}

void ZunToggle::Show() {
    if (auto* g = group.Get())
        g->ChangeTab(this);
    else
        SetVisible(true);
}

void ZunToggle::Hide() {
    if (auto* g = group.Get())
        g->HideTab(this);
    else
        SetVisible(false);
}

void ZunToggle::SetVisible(bool visible) {
    if (auto* e = effect.Get()) {
        if (visible)
            e->Visable();
        else
            e->Disable();
    } else {
        gameObject()->SetActive(visible);
    }
}

bool ZunToggle::Visible() const {
    return gameObject()->activeSelf();
}

void ZunToggleGroup::ChangeTab(ZunToggle* obj) {
    if (auto* c = current.Get()) c->SetVisible(false);
    current = obj;
    if (obj) obj->SetVisible(true);
}

void ZunToggleGroup::HideTab(ZunToggle* obj) {
    if (current.Get() == obj) current = nullptr;
    if (obj) obj->SetVisible(false);
}

}  // namespace Orvik
