// The currency record: amount by currency name, in the order the names were first stored.
#pragma once

#include <tsl/ordered_map.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Tarnel {

class CurrenciesModel : public LocalBaseModel {
  public:
    tsl::ordered_map<std::string, double> Currencies;

    // Sets amounts that are not finite or below zero to 0 and names them in `cleared`.
    void ClearInvalidAmounts(std::vector<std::string>& cleared) {
        for (auto it = Currencies.begin(); it != Currencies.end(); ++it) {
            if (std::isfinite(it->second) && it->second >= 0) continue;
            it.value() = 0;
            cleared.push_back(it->first);
        }
    }

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, Currencies)
};

}  // namespace Tarnel
