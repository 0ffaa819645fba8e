// UI tween targets through Tweens::To with the component as target.
#include "engine/ui/UITweens.h"

#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Starts tweens on UI components by handing Tweens::To a getter and a setter lambda for one
// property. Each function first passes its target through Check, then captures a Ref to it by
// value in both lambdas, so they stay usable after the function has returned. The Ref is tested on
// every call: with the component gone the getter gives a zero or default value and the setter does
// nothing.
template <class T>
bool Check(const T* p, const char* what) {
    if (p) return true;
    Debug::LogError(std::string(what) + ": the target is null");
    return false;
}
}  // namespace

// Drives both axes together, so it competes with an X or Y tween running on the same rect.
Tween AnchorPosTo(RectTransform* rt, Vector2 end, float duration) {
    // The empty Tween is returned before a Ref is made or anything reaches Tweens::To.
    if (!Check(rt, "AnchorPosTo")) return {};
    Ref<RectTransform> r(rt);
    return Tweens::To([r] { return r ? r->anchoredPosition() : Vector2{}; },
                      [r](Vector2 v) {
                          if (r) r->SetAnchoredPosition(v);
                      },
                      end, duration, rt);
}

Tween AnchorPosXTo(RectTransform* rt, float end, float duration) {
    if (!Check(rt, "AnchorPosXTo")) return {};
    Ref<RectTransform> r(rt);
    return Tweens::To([r] { return r ? r->anchoredPosition().x : 0.f; },
                      [r](float x) {
                          // The y is read at each write, not captured at the start. If x goes to
                          // 100 while another tween has moved y from 30 to 35, this writes (100,
                          // 35) and keeps that progress.
                          if (r) r->SetAnchoredPosition({x, r->anchoredPosition().y});
                      },
                      end, duration, rt);
}

Tween AnchorPosYTo(RectTransform* rt, float end, float duration) {
    if (!Check(rt, "AnchorPosYTo")) return {};
    Ref<RectTransform> r(rt);
    return Tweens::To([r] { return r ? r->anchoredPosition().y : 0.f; },
                      [r](float y) {
                          // Mirror of the X form: the current x is read back and written
                          // unchanged.
                          if (r) r->SetAnchoredPosition({r->anchoredPosition().x, y});
                      },
                      end, duration, rt);
}

// Writes the whole 3D position on each step, so the other anchored-position tweens on this rect
// would be overwritten.
Tween AnchorPos3DTo(RectTransform* rt, Vector3 end, float duration) {
    if (!Check(rt, "AnchorPos3DTo")) return {};
    Ref<RectTransform> r(rt);
    return Tweens::To([r] { return r ? r->anchoredPosition3D() : Vector3{}; },
                      [r](Vector3 v) {
                          if (r) r->SetAnchoredPosition3D(v);
                      },
                      end, duration, rt);
}

Tween SizeDeltaTo(RectTransform* rt, Vector2 end, float duration) {
    if (!Check(rt, "SizeDeltaTo")) return {};
    Ref<RectTransform> r(rt);
    return Tweens::To([r] { return r ? r->sizeDelta() : Vector2{}; },
                      [r](Vector2 v) {
                          if (r) r->SetSizeDelta(v);
                      },
                      end, duration, rt);
}

// The two FadeTo overloads differ only in pointer type, so a bare nullptr is ambiguous and does
// not compile; a null variable of either type reaches Check.
Tween FadeTo(CanvasGroup* g, float end, float duration) {
    if (!Check(g, "FadeTo")) return {};
    Ref<CanvasGroup> r(g);
    return Tweens::To([r] { return r ? r->alpha() : 0.f; },
                      [r](float a) {
                          if (r) r->SetAlpha(a);
                      },
                      end, duration, g);
}

Tween FadeTo(Graphic* g, float end, float duration) {
    if (!Check(g, "FadeTo")) return {};
    Ref<Graphic> r(g);
    // Alpha is read out of the colour but written through SetAlpha, so no colour read earlier is
    // written back over the other channels.
    return Tweens::To([r] { return r ? r->color().a : 0.f; },
                      [r](float a) {
                          if (r) r->SetAlpha(a);
                      },
                      end, duration, g);
}

// The colour includes alpha, so running this beside FadeTo on one graphic makes both write the
// same channel.
Tween ColorTo(Graphic* g, Color end, float duration) {
    if (!Check(g, "ColorTo")) return {};
    Ref<Graphic> r(g);
    return Tweens::To([r] { return r ? r->color() : Color{}; },
                      [r](Color c) {
                          if (r) r->SetColor(c);
                      },
                      end, duration, g);
}

// The end value is passed on as given; no range is applied here.
Tween FillAmountTo(Image* img, float end, float duration) {
    if (!Check(img, "FillAmountTo")) return {};
    Ref<Image> r(img);
    return Tweens::To([r] { return r ? r->fillAmount() : 0.f; },
                      [r](float f) {
                          if (r) r->SetFillAmount(f);
                      },
                      end, duration, img);
}

}  // namespace engine
