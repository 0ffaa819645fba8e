// UIRecruitPopup: "Recruit", the offer of one survivor: the portrait, name and description and the
// price, one cost with accept and decline or two alternative costs each with its own button.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "game/DaySystem/EventStatRewardModel.h"
#include "game/Enums/TextKeyEnums.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class Text;
}  // namespace engine

namespace Vantor {

class UIEventStat;
class UIHumanRenderer;

// The opener learns the choice through the callback, before the popup starts hiding; a close in any
// other way calls nothing. One choice per showing: taps during the hide are ignored.
class UIRecruitPopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::Recruit;

    struct Param {
        Vantor::SurvivorId SurvivorId{};
        // One cost, or two alternative costs (more are not shown).
        std::vector<EventStatRewardModel> ListCost;
        // True for the accept button (the second cost of two), false for decline (the first).
        std::function<void(bool)> OnSelectOption;
    };

    UIRecruitPopup() = default;

    // Set in the template.
    engine::Ref<UIHumanRenderer> _rendererSurvivor;
    engine::Ref<engine::Text> _tmpName;
    engine::Ref<engine::Text> _tmpDesc;
    engine::Ref<UIEventStat> _statCost1;  // the first of two costs
    engine::Ref<UIEventStat> _statCost2;  // the only cost, or the second
    engine::Ref<Orvik::UIZunToggle> _tglOneOption;
    engine::Ref<Orvik::UIZunToggle> _tglTwoOptions;

    // Takes the showing's argument (none when it is not a Param) and fills the view.
    void OnShowing() override;
    // Without an argument nothing is filled (an error line).
    void Setup();
    void SetupButton();
    // Report true / false to the callback (when set), then close.
    void OnAcceptClick();
    void OnDeclineClick();

    const std::optional<Param>& GetParam() const { return *_param; }

  private:
    void Choose(bool accept);

    engine::NotCloned<std::optional<Param>> _param;
    engine::NotCloned<bool> _choiceTaken;
};

}  // namespace Vantor
