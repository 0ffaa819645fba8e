// TutorialStepState: the four states of a tutorial step (the member names are the system's own).
#pragma once

#include "engine/platform/Enum.h"

namespace Tarnel {

#define TARNEL_MEMBERS_TutorialStepState(X) \
    X(Showing, 0)                           \
    X(Shown, 1)                             \
    X(Hidding, 2)                           \
    X(Hiden, 3)
VANTOR_ENUM(TutorialStepState, int, TARNEL_MEMBERS_TutorialStepState)

}  // namespace Tarnel
