// UIMoveLoopEffect: start state and endless yoyo anchored move.
#include "kit/Util/Utils/UI/TweenEffect/UIMoveLoopEffect.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Tarnel {

void UIMoveLoopEffect::OnEnable() {
    _tween->Kill(false);
    engine::RectTransform* rt = _rTrans.Get();
    if (!rt) return;
    // Set before the tween is created, because the tween starts from the current position and the
    // yoyo returns to that same point.
    rt->SetAnchoredPosition(_fromPos);
    *_tween = engine::AnchorPosTo(rt, _endPos, _time)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(-1, engine::LoopType::Yoyo);
}

// The tween has no end of its own, so it must be killed here or it would go on moving the
// rectangle.
void UIMoveLoopEffect::OnDisable() {
    _tween->Kill(false);
    *_tween = {};
}

}  // namespace Tarnel
