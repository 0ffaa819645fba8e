// UIFadeEffect.
#include "kit/Util/Utils/UI/TweenEffect/UIFadeEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnel {

// Only alpha is replaced, so each target keeps its own colour. Empty entries in the lists are
// skipped.
void UIFadeEffect::SetAlpha(float alpha) {
    auto apply = [alpha](engine::Graphic* g) {
        if (!g) return;
        auto c = g->color();
        c.a = alpha;
        g->SetColor(c);
    };
    for (auto& r : _imageTargets) apply(r.Get());
    for (auto& r : _labelTargets) apply(r.Get());
}

// The tween runs a number from _smoothRatio down to 0, and each step divides it by that ratio:
// with 100, a value of 25 gives alpha 0.25. The ratio is copied at the start, so changing the
// field affects the next fade only. A ratio of 0 sets no alpha, but the event still comes at the
// end.
void UIFadeEffect::Show() {
    engine::Ref<UIFadeEffect> self(this);
    float ratio = _smoothRatio;
    _tweener = engine::Tweens::To([ratio] { return ratio; },
                                  [self, ratio](float v) {
                                      if (self && ratio != 0) self->SetAlpha(v / ratio);
                                  },
                                  0.f, _fadeDuration, this)
                   .OnComplete([self] {
                       if (!self) return;
                       self->OnFinishFadeEffect.Invoke();
                       // Tested again because a listener of the event may have destroyed the
                       // component.
                       if (self && self->_resetOnComplete) self->Reset();
                   });
}

void UIFadeEffect::Reset() {
    SetAlpha(1);
}

void UIFadeEffect::OnDestroy() {
    _tweener.Kill();
}

}  // namespace Tarnel
