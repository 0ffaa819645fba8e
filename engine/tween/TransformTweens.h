// Transform tweens: move, rotate, scale, punch, shake and jump. Each targets the transform (it dies
// with it, without callbacks) and is found by Tweens::Kill(transform). A null transform gives an
// inactive tween and an error line.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// World and local positions; the X and Y forms change that axis alone, so tweens on the other axes
// can run beside them.
Tween MoveTo(Transform* t, Vector3 endValue, float duration);
Tween MoveXTo(Transform* t, float endValue, float duration);
Tween MoveYTo(Transform* t, float endValue, float duration);
Tween LocalMoveTo(Transform* t, Vector3 endValue, float duration);
Tween LocalMoveXTo(Transform* t, float endValue, float duration);
Tween LocalMoveYTo(Transform* t, float endValue, float duration);

// Euler angles in degrees, world or local (see RotateMode).
Tween RotateTo(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotateTo(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);

// Local scale.
Tween ScaleTo(Transform* t, Vector3 endValue, float duration);
Tween ScaleTo(Transform* t, float endValue, float duration);
Tween ScaleXTo(Transform* t, float endValue, float duration);
Tween ScaleYTo(Transform* t, float endValue, float duration);

// Punches swing the local position, Euler angles or scale around their start by `punch`, `vibrato`
// swings a second, each back-swing `elasticity` (0..1) as strong, and end at the start value.
Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Shakes jump around the start value `vibrato` times a second up to `strength` (per axis), each new
// direction turned by up to `randomness` degrees from the opposite of the last, shrinking to nothing
// when `fadeOut`, and end at the start value. Position and scale shake in the x-y plane, rotation
// about z (strength.z). Draws come from the tween manager's own seeded generator.
Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

// Jumps from the position at start to `endValue` in `numJumps` (at least 1) hops of `jumpPower`
// height; x and z move evenly, the ease (default OutQuad) bends the whole jump's time.
Tween JumpTo(Transform* t, Vector3 endValue, float jumpPower, int numJumps, float duration);
Tween LocalJumpTo(Transform* t, Vector3 endValue, float jumpPower, int numJumps, float duration);

// Tweens::Kill(target, complete) for a transform (or any object).
int KillTweens(const Object* target, bool complete = false);

}  // namespace engine
