// The saved energy: cap, current value, pacing and the UTC second of the last recovery.
#pragma once

#include <cstdint>

#include "engine/save/Json.h"
#include "game/Define.h"
#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Vantor {

// Stored values are used as they are; these defaults apply only to a model never saved.
class EnergyModel : public Tarnel::LocalBaseModel {
  public:
    int32_t Capping = Define::DefaultEnergyCapping;
    int64_t LastRecoverTime = 0;  // whole seconds since 1970-01-01 UTC
    int32_t Value = 0;
    int32_t Pacing = Define::DefaultEnergyPacing;  // seconds per point

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, Capping, LastRecoverTime, Value, Pacing)
};

}  // namespace Vantor
