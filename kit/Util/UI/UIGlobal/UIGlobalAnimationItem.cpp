// Show and hide slides of a HUD block.
#include "kit/Util/UI/UIGlobal/UIGlobalAnimationItem.h"

#include "engine/core/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "kit/Util/UI/UIGlobal/UIGlobalAnimation.h"
#include "kit/Util/Utils/UI/RectTransformUtils.h"

namespace Tarnel {

namespace {
// Slides a HUD block's rect between its hidden and shown anchored positions and switches its
// canvas along with it. Show and Hide follow one pattern: kill the running tween, leave early when
// already at the target, otherwise move and wait. The wait runs on its own timer, not on the
// tween, while the completion callbacks handle the canvas and the events.
bool AtTarget(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}
double WaitSeconds(float duration, float delay) {
    return static_cast<double>(static_cast<long long>((duration + delay) * 1000.f)) / 1000.0;
}
}  // namespace

void UIGlobalAnimationItem::Awake() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
}

engine::Task<void> UIGlobalAnimationItem::Show(const UIGlobalAnimation_SettingItemInfo* setting) {
    // Comes before the early returns, so a block already in place still gets its canvas back, and
    // a sliding one is visible on the way.
    if (auto* c = _canvas.Get()) c->SetEnabled(true);
    auto* rt = _rTrans.Get();
    if (!rt) co_return;
    // Must precede the position check: a hide still running would otherwise carry the block away
    // after the early return.
    engine::Tweens::Kill(rt);
    const engine::Vector2 target = setting && setting->UseCustom ? CalculatePosition(*setting) : _enablePos;
    if (AtTarget(rt->anchoredPosition(), target)) co_return;
    engine::Ref<UIGlobalAnimationItem> self(this);
    engine::AnchorPosTo(rt, target, _durationSecond)
        .SetDelay(_delaySecond)
        .SetEase(_ease, _easeOverShoot)
        .OnComplete([self] {
            // The block may be destroyed before the tween completes, so the callback holds a Ref
            // and tests it.
            if (!self) return;
            if (auto* c = self->_canvas.Get()) c->SetEnabled(true);
            self->_onShown.Invoke();
        });
    co_await engine::Delay(WaitSeconds(_durationSecond, _delaySecond));
}

engine::Task<void> UIGlobalAnimationItem::Hide(bool instant) {
    auto* rt = _rTrans.Get();
    if (!rt) co_return;
    engine::Tweens::Kill(rt);
    const engine::Vector2 target = _diablePos;
    if (AtTarget(rt->anchoredPosition(), target)) co_return;
    const double wait = WaitSeconds(_hideDurationSecond, _hideDelaySecond);
    if (instant) {
        rt->SetAnchoredPosition(target);
        // The jump has no completion callback, so the canvas is switched off here; _onHidden is
        // raised only by the tweened path.
        if (auto* c = _canvas.Get()) c->SetEnabled(false);
    } else {
        engine::Ref<UIGlobalAnimationItem> self(this);
        engine::AnchorPosTo(rt, target, _hideDurationSecond)
            .SetDelay(_hideDelaySecond)
            .SetEase(_hideEase, _hideEaseOverShoot)
            .OnComplete([self] {
                if (!self) return;
                if (auto* c = self->_canvas.Get()) c->SetEnabled(false);
                self->_onHidden.Invoke();
            });
    }
    co_await engine::Delay(wait);
}

engine::Vector2 UIGlobalAnimationItem::CalculatePosition(
    const UIGlobalAnimation_SettingItemInfo& setting) const {
    // Shifts AnchorPos by the gap between the two anchors, scaled by the canvas size. With s (1,
    // 1), o (0.5, 0.5), a 1000 by 500 root and AnchorPos (-10, -20), the result is (490, 230).
    // Without a root the size is zero and AnchorPos comes back unchanged.
    const auto s = RectTransformUtils::GetAnchorMinMaxByCorner(setting.Anchor);
    const auto o = RectTransformUtils::GetAnchorMinMaxByCorner(_originalAnchor);
    const engine::Vector2 size = _rTransCanvasRoot ? _rTransCanvasRoot->size() : engine::Vector2{0, 0};
    return {setting.AnchorPos.x + (s.x - o.x) * size.x, setting.AnchorPos.y + (s.y - o.y) * size.y};
}

}  // namespace Tarnel
