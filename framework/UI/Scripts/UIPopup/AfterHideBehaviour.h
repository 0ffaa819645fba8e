// AfterHideBehaviour: what happens to a popup's object when its hide finishes.
#pragma once

#include "engine/platform/Enum.h"

namespace Orvik {

enum class AfterHideBehaviour : int { Disable = 0, Destroy = 1 };
VANTOR_ENUM_NAMES(AfterHideBehaviour, {AfterHideBehaviour::Disable, "Disable"},
                  {AfterHideBehaviour::Destroy, "Destroy"});

}  // namespace Orvik
