// UIMilestoneRewardPopup: "MilestoneReward": the previous, current and next milestones and the claim.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Config/ConfigMilestoneReward.h"
#include "game/Enums/TextKeyEnums.h"

namespace Orvik {
class ZunToggle;
}
namespace Tarnel {
class ListItemGenerator;
}

namespace Vantor {

class UIMilestoneRewardItem;

class UIMilestoneRewardPopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::MilestoneReward;

    UIMilestoneRewardPopup() = default;

    engine::Ref<Tarnel::ListItemGenerator> _lstRewards;         // cells carry a UIVantorItem
    std::vector<engine::Ref<UIMilestoneRewardItem>> _lstItems;  // previous, current, next
    engine::Ref<Orvik::ZunToggle> _ztgEmpty;                    // one group with _ztgCanClaim
    engine::Ref<Orvik::ZunToggle> _ztgCanClaim;
    // Copies of the rows shown in _lstItems; none where the table has no row.
    std::vector<std::optional<ConfigMilestoneRewardRecord>> _lstRecords;
    int _chapter = 0;
    int _day = 0;

    void OnShowing() override;
    void Refresh();
    // Bound to the claim button.
    void OnBtnClaimClick();
};

}  // namespace Vantor
