// UIRecruitPopup: the survivor offer and its choice.
#include "game/UI/DaySystemUI/UIRecruitPopup.h"

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/UI/DaySystemUI/UIEventStat.h"
#include "game/UI/DaySystemUI/UIHumanRenderer.h"

namespace Vantor {

// Presents one survivor offer and reports a single accept or decline. Each showing copies the
// argument into _param, clears _choiceTaken and fills the view through Setup, which ends in
// SetupButton to pick the one-cost or two-cost layout. Both button handlers go through Choose,
// which checks the flag and the visibility, calls the offer's callback and then closes.
void UIRecruitPopup::OnShowing() {
    UIPopup::OnShowing();
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlaySFX("sfx_choice_appear");
    const Param* p = ParameterAs<Param>();
    _param = p ? std::optional<Param>(*p) : std::nullopt;
    _choiceTaken = false;
    Setup();
}

void UIRecruitPopup::Setup() {
    if (!_param->has_value()) {
        engine::Debug::LogError("Recruit shown without an offer");
        return;
    }
    const Param& param = **_param;
    const std::string name = engine::EnumName(param.SurvivorId);
    if (UIHumanRenderer* portrait = _rendererSurvivor.Get()) portrait->SetSkin(name);
    if (engine::Text* label = _tmpName.Get()) label->SetText(name);
    const ConfigSurvivor* table = ConfigManager::Survivor();
    const ConfigSurvivorRecord* row = table ? table->GetById(param.SurvivorId) : nullptr;
    // A missing row is only logged: the description is blanked so no earlier text stays, and the
    // buttons are still set up.
    if (row == nullptr) engine::Debug::LogError("No ConfigSurvivor row for " + name);
    if (engine::Text* desc = _tmpDesc.Get()) desc->SetText(row ? row->Description : std::string());
    SetupButton();
}

void UIRecruitPopup::SetupButton() {
    if (!_param->has_value()) return;
    const std::vector<EventStatRewardModel>& costs = (*_param)->ListCost;
    if (costs.empty()) {
        engine::Debug::LogError("Recruit shown without a cost");
        return;
    }
    // The single cost goes to _statCost2, the widget that holds costs[1] in the two-cost layout,
    // so it is the accept side in both. With costs {a}, a lands in _statCost2; with {a, b}, a
    // lands in _statCost1 and b in _statCost2.
    if (costs.size() < 2) {
        if (Orvik::UIZunToggle* row = _tglOneOption.Get()) row->Show();
        if (UIEventStat* stat = _statCost2.Get()) stat->Setup(costs[0]);
        return;
    }
    if (Orvik::UIZunToggle* row = _tglTwoOptions.Get()) row->Show();
    if (UIEventStat* stat = _statCost1.Get()) stat->Setup(costs[0]);
    if (UIEventStat* stat = _statCost2.Get()) stat->Setup(costs[1]);
}

void UIRecruitPopup::OnAcceptClick() {
    Choose(true);
}

void UIRecruitPopup::OnDeclineClick() {
    Choose(false);
}

void UIRecruitPopup::Choose(bool accept) {
    const Orvik::VisibilityState state = VisibilityState;
    if (_choiceTaken || (state != Orvik::VisibilityState::Showing && state != Orvik::VisibilityState::Shown))
        return;
    // Set before the callback runs, so a callback that leads back into Choose is ignored.
    _choiceTaken = true;
    if (_param->has_value() && (*_param)->OnSelectOption) (*_param)->OnSelectOption(accept);
    OnCloseClick();
}

}  // namespace Vantor
