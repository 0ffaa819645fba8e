// A counted inventory model (amount by item name); no store or key uses it.
#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "engine/save/Json.h"
#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Vantor {

class InventoryModel : public Tarnel::LocalBaseModel {
  public:
    tsl::ordered_map<std::string, double> Items;

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, Items)
};

}  // namespace Vantor
