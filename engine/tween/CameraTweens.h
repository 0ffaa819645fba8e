// Camera tweens: the orthographic size. The camera is the target: the tween dies with it (without
// callbacks) and is found by Tweens::Kill(camera). A null camera gives an inactive tween and an
// error line.
#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class Camera;

// Orthographic size (half the visible height in world units) from its value at the start to `to`.
Tween TweenOrthoSize(Camera* camera, float to, float duration);

}  // namespace engine
