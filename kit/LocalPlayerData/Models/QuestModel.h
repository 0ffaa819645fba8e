// The quest record: quest counters by item id, each counting the points of one action.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Tarnel {

class QuestItem {
  public:
    std::string Id;
    // Reports of this action name (exact match) count for the item.
    std::string Action;
    int32_t Point = 0;
    // Cap of streak reports; 0 or less: no cap.
    int32_t MaxStreakPoint = 0;
    // UTC seconds; 0 or less: open from always, open for ever. Both bounds count as open.
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    int64_t UpdateTime = 0;
    // Paid-out milestones: the owner's; the quest center never changes them.
    std::vector<int32_t> LstClaimedMilestones;

    bool IsOpen(int64_t now) const {
        return (StartTime <= 0 || now >= StartTime) && (EndTime <= 0 || now <= EndTime);
    }

    VANTOR_JSON_FIELDS(Id, Action, Point, MaxStreakPoint, StartTime, EndTime, UpdateTime,
                       LstClaimedMilestones)
};

class QuestModel : public LocalBaseModel {
  public:
    // When true the quest center saves the model after a change.
    bool CanSaveAsModel = true;
    // Walked in insertion order.
    tsl::ordered_map<std::string, QuestItem> DctItems;

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, CanSaveAsModel, DctItems)
};

}  // namespace Tarnel
