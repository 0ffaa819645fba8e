// ToggleGroup: membership and the one-on rule.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Keeps a list of member toggles and enforces the one-on rule among them. Toggles register and
// unregister themselves as they are enabled and disabled, and call NotifyToggleOn when switched on
// so that the others go off. Queries look at registered members, so a disabled toggle does not
// count.
void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    for (auto& r : *toggles_)
        if (r.Get() == t) return;
    toggles_->emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    toggles_->erase(std::remove_if(toggles_->begin(), toggles_->end(),
                                   [t](const Ref<Toggle>& r) { return !r || r.Get() == t; }),
                    toggles_->end());
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : *toggles_)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // toggles() returns a fresh list, so a listener that registers or unregisters a member does
    // not disturb this loop.
    for (Toggle* t : toggles()) {
        if (t == on || !t->isOn_) continue;
        t->isOn_ = false;
        t->PlayEffect(t->toggleTransition_ == Toggle::ToggleTransition::None);
        if (sendCallback) t->onValueChanged_.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : toggles()) {
        if (!t->isOn_) continue;
        // Written directly, since Set would put the last member back on in a group without
        // allowSwitchOff.
        t->isOn_ = false;
        t->PlayEffect(t->toggleTransition_ == Toggle::ToggleTransition::None);
        if (sendCallback) t->onValueChanged_.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff_ || AnyTogglesOn()) return;
    auto all = toggles();
    // Goes through SetIsOn, so the event is raised.
    if (!all.empty()) all.front()->SetIsOn(true);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

}  // namespace engine
