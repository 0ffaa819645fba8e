// AlertType: the colour family of a toast alert.
#pragma once

#include "engine/platform/Enum.h"

namespace Orvik {

#define ORVIK_MEMBERS_AlertType(X) \
    X(Normal, 0)                   \
    X(Error, 1)
VANTOR_ENUM(AlertType, int, ORVIK_MEMBERS_AlertType)

}  // namespace Orvik
