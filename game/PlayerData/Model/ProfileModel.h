// The saved profile: whether the player has yet to start a first run.
#pragma once

#include "engine/save/Json.h"
#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Vantor {

class ProfileModel : public Tarnel::LocalBaseModel {
  public:
    bool FirstTimeLogin = true;

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, FirstTimeLogin)
};

}  // namespace Vantor
