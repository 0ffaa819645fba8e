// UI tween targets: anchored positions, sizes, canvas-group and graphic alpha and colour, image fill.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Each tween targets the component it drives: it dies with it (without callbacks) and is found by
// DOTween::Kill(component). A null component gives an inactive tween and an error line. The X and Y
// forms change that axis alone, so tweens on the other axis can run beside them.
Tween DOAnchorPos(RectTransform* rt, Vector2 endValue, float duration);
Tween DOAnchorPosX(RectTransform* rt, float endValue, float duration);
Tween DOAnchorPosY(RectTransform* rt, float endValue, float duration);
Tween DOAnchorPos3D(RectTransform* rt, Vector3 endValue, float duration);
Tween DOSizeDelta(RectTransform* rt, Vector2 endValue, float duration);
// Alpha of a canvas group, or of a graphic's colour (image or label).
Tween DOFade(CanvasGroup* group, float endValue, float duration);
Tween DOFade(Graphic* graphic, float endValue, float duration);
Tween DOColor(Graphic* graphic, Color endValue, float duration);
Tween DOFillAmount(Image* image, float endValue, float duration);

}  // namespace engine
