// UIPunchScaleEffect and UIPunchScaleLimitCountEffect.
#include "kit/Util/Utils/UI/TweenEffect/UIPunchScaleEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "kit/Util/Utils/UI/TweenEffect/UIPunchScaleLimitCountEffect.h"

namespace Tarnel {

// The scale is reset between the kill and the new punch. A punch swings around the scale it starts
// from, so one left half done would otherwise become the new base.
void UIPunchScaleEffect::OnEnable() {
    _tween.Kill();
    transform()->SetLocalScale(originScale);
    _tween = engine::PunchScale(transform(), punch, time, 1, 1)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

// Puts the scale back because the endless punch can be cut off at any point of its swing.
void UIPunchScaleEffect::OnDisable() {
    transform()->SetLocalScale(originScale);
    _tween.Kill();
}

// Each loop lasts _duration, so the defaults of 2 loops of 0.5 s take 1 second. The tween ends by
// itself unless _loopCount is negative.
void UIPunchScaleLimitCountEffect::ShowEffect() {
    _tween.Kill();
    transform()->SetLocalScale(_originScale);
    _tween = engine::PunchScale(transform(), _punch, _duration, 1, 1)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(_loopCount, engine::LoopType::Yoyo);
}

}  // namespace Tarnel
