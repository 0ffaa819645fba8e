// Vertical slide of a panel, awaitable, with its canvas off while hidden.
#include "kit/Util/Utils/UI/UITweenAnchorY.h"

#include "engine/core/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

namespace Tarnel {

namespace {
// Slides a panel between two anchored y positions and keeps its canvas enabled for as long as it
// can be seen. Show turns the canvas on before moving, while Hide turns it off only after its
// wait. The wait is a timer of its own, cut to whole milliseconds, and not tied to the tween.
double WaitSeconds(float duration) {
    return static_cast<double>(static_cast<long long>(duration * 1000.f)) / 1000.0;
}
}  // namespace

void UITweenAnchorY::Awake() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
}

engine::Task<void> UITweenAnchorY::Show(bool instant) {
    // Taken before the first suspension, because the component may be destroyed during the delay;
    // members are touched afterwards only if it still resolves.
    engine::Ref<UITweenAnchorY> self(this);
    if (auto* c = _canvas.Get()) c->SetEnabled(true);
    auto* rt = _rTrans.Get();
    if (!rt) co_return;
    engine::Tweens::Kill(rt);
    if (instant || !gameObject()->activeInHierarchy()) {
        rt->SetAnchoredPosition({rt->anchoredPosition().x, _yShow});
        co_return;
    }
    engine::AnchorPosYTo(rt, _yShow, _duration).SetEase(_ease);
    co_await engine::Delay(WaitSeconds(_duration));
    if (!self) co_return;
    // An earlier Hide may have switched the canvas off meanwhile: with 0.5 s slides, Hide at 0 and
    // Show at 0.2, it goes off at 0.5 and on again at 0.7.
    if (auto* c = self->_canvas.Get()) c->SetEnabled(true);
}

engine::Task<void> UITweenAnchorY::Hide(bool instant) {
    engine::Ref<UITweenAnchorY> self(this);
    auto* rt = _rTrans.Get();
    if (rt) {
        engine::Tweens::Kill(rt);
        if (instant || !gameObject()->activeInHierarchy()) {
            rt->SetAnchoredPosition({rt->anchoredPosition().x, _yHide});
        } else {
            engine::AnchorPosYTo(rt, _yHide, _duration);
            co_await engine::Delay(WaitSeconds(_duration));
            if (!self) co_return;
        }
    }
    if (auto* c = self->_canvas.Get()) c->SetEnabled(false);
}

void UITweenAnchorY::OnDisable() {
    if (auto* rt = _rTrans.Get()) engine::Tweens::Kill(rt);
}

}  // namespace Tarnel
