// Gestures a UIButton answers and the animation kinds of its feedback (numbers are authored data).
#pragma once

#include "engine/platform/Enum.h"

namespace Orvik {

#define ORVIK_MEMBERS_UIButtonBehaviorType(X) \
    X(OnClick, 0)                             \
    X(OnDoubleClick, 1)                       \
    X(OnLongClick, 2)                         \
    X(OnPointerEnter, 3)                      \
    X(OnPointerExit, 4)                       \
    X(OnPointerDown, 5)                       \
    X(OnPointerUp, 6)
VANTOR_ENUM(UIButtonBehaviorType, int, ORVIK_MEMBERS_UIButtonBehaviorType)

#define ORVIK_MEMBERS_ButtonAnimationType(X) \
    X(Punch, 0)                              \
    X(State, 1)
VANTOR_ENUM(ButtonAnimationType, int, ORVIK_MEMBERS_ButtonAnimationType)

}  // namespace Orvik
