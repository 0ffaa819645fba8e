// VisibilityState: where a shown-and-hidden UI element is in its show and hide cycle.
#pragma once

#include "engine/platform/Enum.h"

namespace Orvik {

#define ORVIK_MEMBERS_VisibilityState(X) \
    X(Showing, 0)                        \
    X(Shown, 1)                          \
    X(Hiding, 2)                         \
    X(Hidden, 3)
VANTOR_ENUM(VisibilityState, int, ORVIK_MEMBERS_VisibilityState)

}  // namespace Orvik
