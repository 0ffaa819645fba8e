// Kinds, parts and move directions of the framework's UI animations (numbers are authored data).
#pragma once

#include "engine/platform/Enum.h"

namespace Orvik::UI::Animation {

#define ORVIK_ANIMATION_MEMBERS_AnimationType(X) \
    X(Undefined, 0)                              \
    X(Show, 1)                                   \
    X(Hide, 2)                                   \
    X(Loop, 3)                                   \
    X(Punch, 4)                                  \
    X(State, 5)
VANTOR_ENUM(AnimationType, int, ORVIK_ANIMATION_MEMBERS_AnimationType)

// The part of an animation; used in tween ids.
#define ORVIK_ANIMATION_MEMBERS_AnimationAction(X) \
    X(Move, 0)                                     \
    X(Rotate, 1)                                   \
    X(Scale, 2)                                    \
    X(Fade, 3)
VANTOR_ENUM(AnimationAction, int, ORVIK_ANIMATION_MEMBERS_AnimationAction)

// Where a move comes from or goes to.
#define ORVIK_ANIMATION_MEMBERS_Direction(X) \
    X(Left, 0)                               \
    X(Right, 1)                              \
    X(Top, 2)                                \
    X(Bottom, 3)                             \
    X(TopLeft, 4)                            \
    X(TopCenter, 5)                          \
    X(TopRight, 6)                           \
    X(MiddleLeft, 7)                         \
    X(MiddleCenter, 8)                       \
    X(MiddleRight, 9)                        \
    X(BottomLeft, 10)                        \
    X(BottomCenter, 11)                      \
    X(BottomRight, 12)                       \
    X(CustomPosition, 13)
VANTOR_ENUM(Direction, int, ORVIK_ANIMATION_MEMBERS_Direction)

}  // namespace Orvik::UI::Animation
