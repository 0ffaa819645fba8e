// UIRotateLoopEffect: start state and endless rotation.
#include "kit/Util/Utils/UI/TweenEffect/UIRotateLoopEffect.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace Tarnel {

void UIRotateLoopEffect::OnEnable() {
    _tween->Kill(false);
    engine::RectTransform* rt = _rTrans.Get();
    if (!rt) return;
    // The tween takes its start from the current rotation, so this must come first. With Restart
    // each cycle snaps back to these angles; with Yoyo it turns back to them.
    rt->SetEulerAngles(_initEulers);
    *_tween = engine::RotateTo(rt, _rotationEulers, _timePerCycle, _mode)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(-1, _loopType);
}

// Ends the endless tween and drops its handle; the next enable begins again from _initEulers, not
// from the angle reached here.
void UIRotateLoopEffect::OnDisable() {
    _tween->Kill(false);
    *_tween = {};
}

}  // namespace Tarnel
