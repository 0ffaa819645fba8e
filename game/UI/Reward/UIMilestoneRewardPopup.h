// UIMilestoneRewardPopup: "MilestoneReward": the previous, current and next milestones and the claim.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Config/ConfigMilestoneReward.h"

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
    UIMilestoneRewardPopup() = default;
    UIMilestoneRewardPopup(const UIMilestoneRewardPopup& o)
        : UIPopup(o),
          _lstRewards(o._lstRewards),
          _lstItems(o._lstItems),
          _ztgEmpty(o._ztgEmpty),
          _ztgCanClaim(o._ztgCanClaim),
          _lstRecords(o._lstRecords),
          _chapter(o._chapter),
          _day(o._day) {}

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
