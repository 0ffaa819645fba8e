// Transform tweens: move, rotate, scale, punch, shake and jump. Each targets the transform (it dies
// with it, without callbacks) and is found by DOTween::Kill(transform). A null transform gives an
// inactive tween and an error line.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// World and local positions; the X and Y forms change that axis alone, so tweens on the other axes
// can run beside them.
Tween DOMove(Transform* t, Vector3 endValue, float duration);
Tween DOMoveX(Transform* t, float endValue, float duration);
Tween DOMoveY(Transform* t, float endValue, float duration);
Tween DOLocalMove(Transform* t, Vector3 endValue, float duration);
Tween DOLocalMoveX(Transform* t, float endValue, float duration);
Tween DOLocalMoveY(Transform* t, float endValue, float duration);

// Euler angles in degrees, world or local (see RotateMode).
Tween DORotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);

// Local scale.
Tween DOScale(Transform* t, Vector3 endValue, float duration);
Tween DOScale(Transform* t, float endValue, float duration);
Tween DOScaleX(Transform* t, float endValue, float duration);
Tween DOScaleY(Transform* t, float endValue, float duration);

// Punches swing the local position, Euler angles or scale around their start by `punch`, `vibrato`
// swings a second, each back-swing `elasticity` (0..1) as strong, and end at the start value.
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Shakes jump around the start value `vibrato` times a second up to `strength` (per axis), each new
// direction turned by up to `randomness` degrees from the opposite of the last, shrinking to nothing
// when `fadeOut`, and end at the start value. Position and scale shake in the x-y plane, rotation
// about z (strength.z). Draws come from the tween manager's own seeded generator.
Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);

// Jumps from the position at start to `endValue` in `numJumps` (at least 1) hops of `jumpPower`
// height; x and z move evenly, the ease (default OutQuad) bends the whole jump's time.
Tween DOJump(Transform* t, Vector3 endValue, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform* t, Vector3 endValue, float jumpPower, int numJumps, float duration);

// DOTween::Kill(target, complete) for a transform (or any object).
int DOKill(const Object* target, bool complete = false);

}  // namespace engine
