// AfterHideBehaviour: what happens to a popup's object when its hide finishes.
#pragma once

#include "engine/platform/Enum.h"

namespace Orvik {

#define ORVIK_MEMBERS_AfterHideBehaviour(X) \
    X(Disable, 0)                           \
    X(Destroy, 1)
VANTOR_ENUM(AfterHideBehaviour, int, ORVIK_MEMBERS_AfterHideBehaviour)

}  // namespace Orvik
