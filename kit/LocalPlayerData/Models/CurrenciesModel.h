// The currency record: amount by currency name, in the order the names were first stored.
#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Tarnel {

class CurrenciesModel : public LocalBaseModel {
  public:
    tsl::ordered_map<std::string, double> Currencies;

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, Currencies)
};

}  // namespace Tarnel
