// UIGlobalDoJumpTarget.
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalDoJumpTarget.h"

#include "engine/core/Transform.h"
#include "engine/task/Waits.h"
#include "engine/tween/TransformTweens.h"

namespace Tarnel {

// Punches a transform's scale and returns it to rest. Each Play takes a new number from a shared
// counter and resets the scale at its end only if that number is still the latest: when play 2
// starts during play 1, the end of play 1 leaves punch 2 alone.
void UIGlobalDoJumpTarget::SetRest() {
    if (auto* t = _transTarget.Get()) t->SetLocalScale({_originalScale, _originalScale, 1});
}

engine::Task<void> UIGlobalDoJumpTarget::Play() {
    engine::Ref<UIGlobalDoJumpTarget> self(this);
    _tweener.Kill();
    // Without this the new punch would start from whatever scale the killed tween left behind.
    SetRest();
    uint64_t mine = ++punch_;
    if (auto* t = _transTarget.Get()) {
        engine::Vector3 punch{_punchPower, _punchPower, 1};
        _tweener = engine::PunchScale(t, punch, _dur, _elasticity, 1);
    }
    co_await engine::Delay(_dur);
    // The component may be gone after the wait, so self is tested before its counter is read.
    if (self && self->punch_ == mine) self->SetRest();
}

void UIGlobalDoJumpTarget::OnEnable() {
    SetRest();
}

void UIGlobalDoJumpTarget::OnDisable() {
    _tweener.Kill();
    SetRest();
}

}  // namespace Tarnel
