// MoveLoopEffect: start state and endless yoyo move.
#include "kit/Util/Utils/UI/TweenEffect/MoveLoopEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Tarnel {

// Keeps a handle to its tween because a loop count of -1 never ends by itself: enabling kills the
// previous one before resetting the position, and disabling kills it and drops the handle.
void MoveLoopEffect::OnEnable() {
    _tween->Kill(false);
    engine::Transform* t = _trans.Get();
    if (!t) return;
    t->SetLocalPosition({_fromPos.x, _fromPos.y, 0});
    *_tween = engine::LocalMoveTo(t, {_endPos.x, _endPos.y, 0}, _time)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(-1, engine::LoopType::Yoyo);
}

void MoveLoopEffect::OnDisable() {
    _tween->Kill(false);
    *_tween = {};
}

}  // namespace Tarnel
