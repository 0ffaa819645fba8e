// VisibilityState: where a shown-and-hidden UI element is in its show and hide cycle.
#pragma once

#include "engine/platform/Enum.h"

namespace Orvik {

enum class VisibilityState : int { Showing = 0, Shown = 1, Hiding = 2, Hidden = 3 };
VANTOR_ENUM_NAMES(VisibilityState, {VisibilityState::Showing, "Showing"}, {VisibilityState::Shown, "Shown"},
                  {VisibilityState::Hiding, "Hiding"}, {VisibilityState::Hidden, "Hidden"});

}  // namespace Orvik
