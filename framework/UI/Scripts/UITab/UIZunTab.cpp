// UIZunTab, UIZunTabGroup and UIZunTabController.
#include "framework/UI/Scripts/UITab/UIZunTab.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"

namespace Orvik {

// Runs a tab bar in which the selected tab is the one whose button cannot be pressed. Clicks, the
// default choice and the controller's ShowTab all reach OnBaseClick, which hands the tab to its
// group; the group frees the old tab and locks the new one.
void UIZunTab::HookClick() {
    if (auto* b = btn.Get()) {
        // The listener holds a Ref and tests it, so a click after the tab is gone does nothing.
        engine::Ref<UIZunTab> self(this);
        b->onClick().Subscribe([self] {
            if (self) self->OnBaseClick();
        });
    }
}

void UIZunTab::Awake() {
    // A btn that is already set skips both the lookup and the listener.
    if (!btn) {
        btn = GetComponent<engine::Button>();
        btnZun = GetComponent<UIButton>();
        if (autoAddListener) HookClick();
    }
    if (isDefault) OnBaseClick();
}

bool UIZunTab::IsCurrentTab() const {
    return btn && !btn->interactable();
}

void UIZunTab::OnBaseClick() {
    // Reached when the tab is chosen before its Awake; Awake then finds btn set and does not
    // subscribe a second time.
    if (!btn) {
        btn = GetComponent<engine::Button>();
        HookClick();
    }
    if (auto* g = group.Get()) g->ChangeTab(this);
}

bool UIZunTab::Interaction() const {
    return btn && btn->interactable();
}

void UIZunTab::SetInteraction(bool v) {
    auto* b = btn.Get();
    if (!b) return;
    b->SetInteractable(v);
    if (auto* z = btnZun.Get()) z->SetInteractable(v);
    if (auto* e = effect.Get()) e->Play(v);
}

void UIZunTabGroup::ChangeTab(UIZunTab* tab) {
    // Freeing comes first, so choosing the current tab again still ends with it locked.
    if (auto* c = current.Get()) c->SetInteraction(true);
    current = tab;
    if (tab) tab->SetInteraction(false);
}

void UIZunTabController::RegisterTab(UIZunTab* tab) {
    if (std::find(_lstTabs.begin(), _lstTabs.end(), tab) != _lstTabs.end()) {
        engine::Debug::LogError("Error!!! Same tab");
        return;
    }
    _lstTabs.emplace_back(tab);
}

void UIZunTabController::ShowTab(int index) {
    if (index >= 0 && index < static_cast<int>(_lstTabs.size())) {
        if (auto* t = _lstTabs[static_cast<size_t>(index)].Get()) t->OnBaseClick();
        return;
    }
    engine::Debug::LogError("Error!!! Not found item " + std::to_string(index));
}

}  // namespace Orvik
