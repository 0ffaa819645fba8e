// One dialog line of a run, built from a ConfigDialog row and the caller's values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Format.h"
#include "game/DaySystem/EventStatRewardModel.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class DialogModel {
  public:
    std::string DialogId;
    int32_t Day = 0;
    std::string Content;
    Vantor::LuckType LuckType = Vantor::LuckType::Normal;
    bool ShowDay = false;  // set by the dialog panel on the first line of a new day
    Vantor::DialogType DialogType = Vantor::DialogType::None;
    // Shared, not copied: a list handed to several lines is one list.
    std::shared_ptr<EventStatRewardList> StatOptionsShow = std::make_shared<EventStatRewardList>();
    std::shared_ptr<EventStatRewardList> StatRewardsShow = std::make_shared<EventStatRewardList>();
    float RiskyRate = 0;  // chance of the bad outcome, set by the risky events
    std::string AcceptText = "Accept";
    std::string DeclineText = "Decline";

    DialogModel() = default;
    // The line of ConfigManager::Dialog() row dialogId, its Content formatted with args. Without a row
    // the content is "Not found record dialog id: " + dialogId and the buttons keep their defaults.
    // Content that does not format with args logs an error and is kept unformatted. Null lists keep
    // the line's own empty lists.
    DialogModel(std::string dialogId, int32_t day, Vantor::LuckType luckType,
                std::shared_ptr<EventStatRewardList> lstOption,
                std::shared_ptr<EventStatRewardList> lstReward,
                const std::vector<engine::FormatArg>& args = {});
};

}  // namespace Vantor
