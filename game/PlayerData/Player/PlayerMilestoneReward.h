// The milestone store: the best (chapter, day) reached and the last milestone claimed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/PlayerData/Model/MilestoneRewardModel.h"
#include "game/VantorItemInfo.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace Vantor {

struct ConfigMilestoneRewardRecord;

// Key "MilestoneReward". Progress points (chapter, day) order by chapter, then day. Both the progress
// and the last claim only move forward.
class PlayerMilestoneReward : public Tarnel::PlayerBase<MilestoneRewardModel> {
  public:
    PlayerMilestoneReward() : PlayerBase("MilestoneReward") {}

    // Shows the items of a claim (the "Reward" popup registers itself here); unset: nothing is shown.
    static inline std::function<void(const std::vector<VantorItemInfo>&)> ShowRewardPopup;

    int32_t ClaimedChapter() const { return _model ? _model->ClaimedChapter : 0; }
    int32_t ClaimedDay() const { return _model ? _model->ClaimedDay : 0; }

    // 1 with no progress; the next chapter once the recorded one is finished and a next one exists.
    int32_t GetAdventureChapter() const;
    // The best day of that chapter: the recorded day for the recorded chapter, 0 for a later one and,
    // for an earlier (finished) one, its last day.
    int32_t GetAdventureDayOfChapter(int32_t chapter) const;
    // The milestone after the last claim (the first with none; the last claimed one at the end).
    const ConfigMilestoneRewardRecord* GetCurMilestoneReward() const;
    // Records (chapter, day) and saves unless it is behind the recorded progress.
    void Update(int32_t chapter, int32_t day);
    bool IsClaimed(int32_t chapter, int32_t day) const;
    bool IsCanClaim(int32_t chapter, int32_t day) const;
    // Records and saves the claim first, then grants the milestone's rewards and shows them. Nothing
    // when the point is beyond the progress, already claimed, or has no milestone row.
    void Claim(int32_t chapter, int32_t day);
};

}  // namespace Vantor
