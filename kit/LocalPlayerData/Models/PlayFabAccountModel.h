// The account record, stored under "Account".
#pragma once

#include <string>

#include "engine/platform/Enum.h"
#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Tarnel {

enum class LoginType : int { None = 0, CustomId = 1, Apple = 2, Google = 3 };
VANTOR_ENUM_NAMES(LoginType, {LoginType::None, "None"}, {LoginType::CustomId, "CustomId"},
                  {LoginType::Apple, "Apple"}, {LoginType::Google, "Google"});

class PlayFabAccountModel : public LocalBaseModel {
  public:
    // Account id at the outside backend service; empty (none) in a new record.
    std::string PlayFabId;
    // Custom sign-in id; empty in a new record.
    std::string CustomId;
    ::Tarnel::LoginType LoginType = ::Tarnel::LoginType::None;

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, PlayFabId, CustomId, LoginType)
};

}  // namespace Tarnel
