// Kinds, parts and move directions of the framework's UI animations (numbers are authored data).
#pragma once

#include "engine/platform/Enum.h"

namespace Orvik::UI::Animation {

enum class AnimationType : int { Undefined = 0, Show = 1, Hide = 2, Loop = 3, Punch = 4, State = 5 };
VANTOR_ENUM_NAMES(AnimationType, {AnimationType::Undefined, "Undefined"}, {AnimationType::Show, "Show"},
                  {AnimationType::Hide, "Hide"}, {AnimationType::Loop, "Loop"},
                  {AnimationType::Punch, "Punch"}, {AnimationType::State, "State"});

// The part of an animation; used in tween ids.
enum class AnimationAction : int { Move = 0, Rotate = 1, Scale = 2, Fade = 3 };
VANTOR_ENUM_NAMES(AnimationAction, {AnimationAction::Move, "Move"}, {AnimationAction::Rotate, "Rotate"},
                  {AnimationAction::Scale, "Scale"}, {AnimationAction::Fade, "Fade"});

// Where a move comes from or goes to.
enum class Direction : int {
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
    TopLeft = 4,
    TopCenter = 5,
    TopRight = 6,
    MiddleLeft = 7,
    MiddleCenter = 8,
    MiddleRight = 9,
    BottomLeft = 10,
    BottomCenter = 11,
    BottomRight = 12,
    CustomPosition = 13,
};
VANTOR_ENUM_NAMES(Direction, {Direction::Left, "Left"}, {Direction::Right, "Right"}, {Direction::Top, "Top"},
                  {Direction::Bottom, "Bottom"}, {Direction::TopLeft, "TopLeft"},
                  {Direction::TopCenter, "TopCenter"}, {Direction::TopRight, "TopRight"},
                  {Direction::MiddleLeft, "MiddleLeft"}, {Direction::MiddleCenter, "MiddleCenter"},
                  {Direction::MiddleRight, "MiddleRight"}, {Direction::BottomLeft, "BottomLeft"},
                  {Direction::BottomCenter, "BottomCenter"}, {Direction::BottomRight, "BottomRight"},
                  {Direction::CustomPosition, "CustomPosition"});

}  // namespace Orvik::UI::Animation
