// The energy value of the menu's currency row.
#include "game/UI/UIEnergy.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/PlayerData/PlayerDataManager.h"

namespace Vantor {

// Keeps the label equal to the energy store's value while the component is enabled. OnEnable
// subscribes and then passes the current value through OnValueChanged itself, since changes during
// the disabled time were not heard. OnDisable ends the subscription.
void UIEnergy::OnValueChanged(int32_t value) {
    if (auto* t = _txtValue.Get()) t->SetText(std::to_string(value));
}

void UIEnergy::OnBtnPlusClick() {
    if (auto* pdm = PlayerDataManager::GetReady()) pdm->Energy->CheatFull();
}

void UIEnergy::OnEnable() {
    auto* pdm = PlayerDataManager::IsInstanceValid() ? PlayerDataManager::GetReady() : nullptr;
    // Nothing is subscribed here and the label keeps its text until an enable finds the store.
    if (!pdm || !pdm->Energy) return;
    engine::Ref<UIEnergy> self(this);
    _subscription = pdm->Energy->OnEnergyChanged.Subscribe([self](int32_t v) {
        if (auto* e = self.Get()) e->OnValueChanged(v);
    });
    OnValueChanged(pdm->Energy->Value());
}

void UIEnergy::OnDisable() {
    if (!PlayerDataManager::IsInstanceValid()) return;
    if (auto& energy = PlayerDataManager::Instance()->Energy)
        energy->OnEnergyChanged.Unsubscribe(_subscription);
    // Keeps a spent subscription from being passed on by a later disable.
    _subscription = {};
}

}  // namespace Vantor
