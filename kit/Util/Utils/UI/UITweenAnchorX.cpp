// Horizontal slide of a panel, awaitable.
#include "kit/Util/Utils/UI/UITweenAnchorX.h"

#include "engine/core/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

namespace Tarnel {

namespace {
double WaitSeconds(float duration) {
    return static_cast<double>(static_cast<long long>(duration * 1000.f)) / 1000.0;
}
}  // namespace

engine::Task<void> UITweenAnchorX::Show(bool instant) {
    auto* rt = _rTrans.Get();
    if (!rt) co_return;
    // Needed before the jump as well, since a slide still running would move x away from the value
    // just set.
    engine::Tweens::Kill(rt);
    if (instant || !gameObject()->activeInHierarchy()) {
        rt->SetAnchoredPosition({_xShow, rt->anchoredPosition().y});
        co_return;
    }
    engine::AnchorPosXTo(rt, _xShow, _duration).SetEase(_ease);
    co_await engine::Delay(WaitSeconds(_duration));
}

engine::Task<void> UITweenAnchorX::Hide(bool instant) {
    auto* rt = _rTrans.Get();
    if (!rt) co_return;
    engine::Tweens::Kill(rt);
    if (instant || !gameObject()->activeInHierarchy()) {
        rt->SetAnchoredPosition({_xHide, rt->anchoredPosition().y});
        co_return;
    }
    engine::AnchorPosXTo(rt, _xHide, _duration);
    co_await engine::Delay(WaitSeconds(_duration));
}

void UITweenAnchorX::OnDisable() {
    if (auto* rt = _rTrans.Get()) engine::Tweens::Kill(rt);
}

}  // namespace Tarnel
