// A time and application version pair; kept as a model type, never loaded or saved.
#pragma once

#include <string>

#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Tarnel {

class DataVersion : public LocalBaseModel {
  public:
    std::string Time;
    std::string AppVersion;

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, Time, AppVersion)
};

}  // namespace Tarnel
