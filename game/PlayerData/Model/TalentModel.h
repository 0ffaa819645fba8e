// The saved talent levels: only raised talents have an entry (a first raise stores 2).
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>

#include "engine/save/Json.h"
#include "game/Enums/VantorEnums.h"
#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Vantor {

class TalentModel : public Tarnel::LocalBaseModel {
  public:
    tsl::ordered_map<TalentType, int32_t> DctLevels;

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, DctLevels)
};

}  // namespace Vantor
