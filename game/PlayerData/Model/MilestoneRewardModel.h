// The saved best progress (chapter, day) and the last milestone claimed (0 = none).
#pragma once

#include <cstdint>

#include "engine/save/Json.h"
#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Vantor {

class MilestoneRewardModel : public Tarnel::LocalBaseModel {
  public:
    int32_t Chapter = 0;
    int32_t Day = 0;
    int32_t ClaimedChapter = 0;
    int32_t ClaimedDay = 0;

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, Chapter, Day, ClaimedChapter, ClaimedDay)
};

}  // namespace Vantor
