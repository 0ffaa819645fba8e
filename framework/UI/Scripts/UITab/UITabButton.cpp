// UITabButton and UITabGroup.
#include "framework/UI/Scripts/UITab/UITabButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "framework/UI/Scripts/Base/UISound.h"

namespace Orvik {

// Keeps one button of a tab group selected. Buttons register with their group in Awake; clicks,
// the default choice in Start and ActiveMe all go through the group's ChangeTab, which deselects
// the old button before selecting the new one. Clicks raise the tab events, while the default
// choice and ActiveMe are silent.
void UITabButton::Awake() {
    _effect = GetComponent<UITabEffect>();
    if (auto* g = group.Get())
        g->Subcribe(this);
    else
        engine::Debug::LogException("Pls add tab group");
}

void UITabButton::Start() {
    if (isDefault)
        if (auto* g = group.Get()) g->ChangeTab(this, false);
}

void UITabButton::OnPointerClick(engine::PointerEventData&) {
    auto* g = group.Get();
    if (!g) return;
    g->ChangeTab(this, true);
    if (!soundSelected.empty()) UISound::Play(soundSelected);
}

void UITabButton::Select(bool triggerEvent) {
    // Listeners run before the flag changes, so they still read the old IsSelected.
    if (triggerEvent) onTabSelected.Invoke();
    if (auto* e = _effect.Get()) e->Play(true);
    IsSelected = true;
}

void UITabButton::Deselect(bool triggerEvent) {
    if (triggerEvent) onTabDeselected.Invoke();
    if (auto* e = _effect.Get()) e->Play(false);
    IsSelected = false;
}

void UITabButton::ActiveMe() {
    if (auto* g = group.Get()) g->ChangeTab(this, false);
}

void UITabGroup::Subcribe(UITabButton* tab) {
    if (!_listTabs) _listTabs.emplace();
    _listTabs->emplace_back(tab);
}

void UITabGroup::ChangeTab(UITabButton* tabButton, bool triggerEvent) {
    // Clicking the current tab again raises deselected, then selected.
    if (auto* c = _current.Get()) c->Deselect(triggerEvent);
    _current = tabButton;
    if (tabButton) tabButton->Select(triggerEvent);
}

}  // namespace Orvik
