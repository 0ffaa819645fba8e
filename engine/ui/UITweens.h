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
// Tweens::Kill(component). A null component gives an inactive tween and an error line. The X and Y
// forms change that axis alone, so tweens on the other axis can run beside them.
Tween AnchorPosTo(RectTransform* rt, Vector2 endValue, float duration);
Tween AnchorPosXTo(RectTransform* rt, float endValue, float duration);
Tween AnchorPosYTo(RectTransform* rt, float endValue, float duration);
Tween AnchorPos3DTo(RectTransform* rt, Vector3 endValue, float duration);
Tween SizeDeltaTo(RectTransform* rt, Vector2 endValue, float duration);
// Alpha of a canvas group, or of a graphic's colour (image or label).
Tween FadeTo(CanvasGroup* group, float endValue, float duration);
Tween FadeTo(Graphic* graphic, float endValue, float duration);
Tween ColorTo(Graphic* graphic, Color endValue, float duration);
Tween FillAmountTo(Image* image, float endValue, float duration);

}  // namespace engine
