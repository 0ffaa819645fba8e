// UIMoveToEffect.
#include "kit/Util/Utils/UI/TweenEffect/UIMoveToEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Tarnel {

// Jumps straight to the end state of PlayMoveFadeIn for the same side.
void UIMoveToEffect::ShowInstantFadeIn(bool left) {
    if (auto* rt = _rectTrans.Get()) rt->SetAnchoredPosition(left ? _moveToPosLeft : _moveToPosRight);
    if (auto* g = _canvasGr.Get()) g->SetAlpha(1);
}

// The sequence is returned and not stored, so the caller holds the only handle this class gives
// out for stopping or awaiting it. Join runs the fade alongside the move, so the whole takes
// _time, not twice that. The position is reset first, but alpha fades from its current value.
engine::Sequence UIMoveToEffect::PlayMoveFadeIn(bool left) {
    if (auto* rt = _rectTrans.Get()) rt->SetAnchoredPosition(_initPos);
    auto seq = engine::Tweens::Sequence();
    seq.Append(engine::AnchorPosTo(_rectTrans.Get(), left ? _moveToPosLeft : _moveToPosRight, _time));
    seq.Join(engine::FadeTo(_canvasGr.Get(), 1.f, _time));
    return seq;
}

void UIMoveToEffect::ShowInstantFadeOut() {
    if (auto* rt = _rectTrans.Get()) rt->SetAnchoredPosition(_initPos);
    if (auto* g = _canvasGr.Get()) g->SetAlpha(0);
}

// Starts from wherever the panel is now, so it needs no side argument and works after a move to
// the left or right.
engine::Sequence UIMoveToEffect::PlayMoveFadeOut() {
    auto seq = engine::Tweens::Sequence();
    seq.Append(engine::AnchorPosTo(_rectTrans.Get(), _initPos, _time));
    seq.Join(engine::FadeTo(_canvasGr.Get(), 0.f, _time));
    return seq;
}

}  // namespace Tarnel
