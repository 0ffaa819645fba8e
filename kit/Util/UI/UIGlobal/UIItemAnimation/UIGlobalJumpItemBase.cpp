// UIGlobalJumpItemBase.
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalJumpItemBase.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/task/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "kit/Util/UI/UIItems/UIIcon.h"

namespace Tarnel {

// Moves a reward icon between a screen point and the HUD target registered for its item type. The
// collect and spend plays look up the target, replace one end of the path with its screen position
// and call Play, which wraps the base play with an effect object. The base play in turn calls
// RunAnim for the pop-up and jump. Collecting punches the target after the flight, spending
// punches it during the flight.
UIGlobalDoJumpTarget* UIGlobalJumpItemBase::GetTargetByItemType(const std::string& itemType) const {
    // The first matching register decides, even if its Target is empty; the default serves only
    // types with no register.
    for (const auto& r : _lstRegisters)
        if (r.ItemName == itemType) return r.Target.Get();
    return _defaultTarget.Get();
}

engine::GameObject* UIGlobalJumpItemBase::GetEffect(const std::string& itemType) const {
    for (const auto& r : _lstEffectRegisters)
        if (r.ItemName == itemType) return r.Effect.Get();
    return nullptr;
}

UIGlobalDoJumpTarget* UIGlobalJumpItemBase::TargetOrReturn(const Param& param) {
    if (!param.Info) {
        // Play, which normally deactivates the item, is not reached on this path, so the item is
        // switched off before the throw.
        gameObject()->SetActive(false);
        NeedInfo(param);  // throws
    }
    auto* target = GetTargetByItemType(param.Info->ItemType);
    if (!target) gameObject()->SetActive(false);
    return target;
}

engine::Task<void> UIGlobalJumpItemBase::PlayCollectItem(Param param) {
    // Held as a Ref because the target may be destroyed while the flight is awaited; the punch is
    // then skipped.
    engine::Ref<UIGlobalDoJumpTarget> target(TargetOrReturn(param));
    if (!target) co_return;
    // Overrides the caller's end point; if the target has no transform, the caller's point stays
    // in use.
    if (auto* t = target->Target()) param.ToScreenPoint = WorldToScreen(t->position());
    co_await Play(param);
    if (target) co_await target->Play();
}

engine::Task<void> UIGlobalJumpItemBase::PlaySpendItem(Param param) {
    auto* target = TargetOrReturn(param);
    if (!target) co_return;
    if (auto* t = target->Target()) param.FromScreenPoint = WorldToScreen(t->position());
    std::vector<engine::Task<void>> both;
    both.push_back(target->Play());
    both.push_back(Play(param));
    co_await engine::WhenAll(std::move(both));
}

engine::Task<void> UIGlobalJumpItemBase::Play(Param param) {
    engine::GameObject* effectObj = nullptr;
    if (param.Info)
        effectObj = GetEffect(param.Info->ItemType);
    else if (EffectNeedsInfo()) {
        // The base play would switch the item off, but the throw comes before it.
        gameObject()->SetActive(false);
        NeedInfo(param);  // throws
    }
    engine::Ref<engine::GameObject> effect(effectObj);
    if (effect) effect->SetActive(true);
    std::exception_ptr error;
    try {
        co_await UIGlobalObjectAnim::Play(param);
    } catch (...) {
        // The error is held back so that the effect is switched off on success and failure alike,
        // then rethrown.
        error = std::current_exception();
    }
    if (effect) effect->SetActive(false);
    if (error) std::rethrow_exception(error);
}

engine::Task<void> UIGlobalJumpItemBase::RunAnim(Param param) {
    engine::Ref<UIGlobalObjectAnim> self(this);
    ResetIconColor();
    engine::Vector3 from = ScreenToWorld(param.FromScreenPoint);
    engine::Vector3 to = ScreenToWorld(param.ToScreenPoint);
    auto* t = transform();
    t->SetPosition(from);
    t->SetLocalScale({0, 0, 0});
    engine::ScaleTo(t, 1.f, _scaleTime).SetEase(engine::Ease::OutBack);
    if (PopUpThenJump()) {
        co_await engine::Delay(_scaleTime);
        // The item can be destroyed during the pop-up, and t would then dangle.
        if (!self) co_return;
        if (param.ScaleIconBack)
            if (auto* icon = _uiIcon.Get(); icon && icon->ImgIcon())
                engine::ScaleTo(icon->ImgIcon()->transform(), 1.f, _scaleTime).SetEase(engine::Ease::OutBack);
    }
    auto jump = engine::JumpTo(t, to, static_cast<float>(_jumpPower), 1, _jumpTime).SetEase(_jumpEase);
    // Waits for the tween itself rather than for _jumpTime, so a jump killed early ends the wait
    // too.
    co_await WaitTween(jump, self);
    if (self) self->gameObject()->SetActive(false);  // deactivated when the jump completes
}

}  // namespace Tarnel
