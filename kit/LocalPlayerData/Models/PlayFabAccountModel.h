// The account record, stored under "Account".
#pragma once

#include <string>

#include "engine/platform/Enum.h"
#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Tarnel {

#define TARNEL_MEMBERS_LoginType(X) \
    X(None, 0)                      \
    X(CustomId, 1)                  \
    X(Apple, 2)                     \
    X(Google, 3)
VANTOR_ENUM(LoginType, int, TARNEL_MEMBERS_LoginType)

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
