// Gestures a UIButton answers and the animation kinds of its feedback (numbers are authored data).
#pragma once

#include "engine/platform/Enum.h"

namespace Orvik {

enum class UIButtonBehaviorType : int {
    OnClick = 0,
    OnDoubleClick = 1,
    OnLongClick = 2,
    OnPointerEnter = 3,
    OnPointerExit = 4,
    OnPointerDown = 5,
    OnPointerUp = 6,
};
VANTOR_ENUM_NAMES(UIButtonBehaviorType, {UIButtonBehaviorType::OnClick, "OnClick"},
                  {UIButtonBehaviorType::OnDoubleClick, "OnDoubleClick"},
                  {UIButtonBehaviorType::OnLongClick, "OnLongClick"},
                  {UIButtonBehaviorType::OnPointerEnter, "OnPointerEnter"},
                  {UIButtonBehaviorType::OnPointerExit, "OnPointerExit"},
                  {UIButtonBehaviorType::OnPointerDown, "OnPointerDown"},
                  {UIButtonBehaviorType::OnPointerUp, "OnPointerUp"});

enum class ButtonAnimationType : int { Punch = 0, State = 1 };
VANTOR_ENUM_NAMES(ButtonAnimationType, {ButtonAnimationType::Punch, "Punch"},
                  {ButtonAnimationType::State, "State"});

}  // namespace Orvik
