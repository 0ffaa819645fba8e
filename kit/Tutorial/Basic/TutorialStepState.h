// TutorialStepState: the four states of a tutorial step (the member names are the system's own).
#pragma once

#include "engine/platform/Enum.h"

namespace Tarnel {

enum class TutorialStepState : int { Showing = 0, Shown = 1, Hidding = 2, Hiden = 3 };
VANTOR_ENUM_NAMES(TutorialStepState, {TutorialStepState::Showing, "Showing"},
                  {TutorialStepState::Shown, "Shown"}, {TutorialStepState::Hidding, "Hidding"},
                  {TutorialStepState::Hiden, "Hiden"});

}  // namespace Tarnel
