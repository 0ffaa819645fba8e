// The saved tutorial flag: true once the equipment tutorial is done.
#pragma once

#include "engine/save/Json.h"
#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Vantor {

class TutorialModel : public Tarnel::LocalBaseModel {
  public:
    bool Equipment = false;

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, Equipment)
};

}  // namespace Vantor
