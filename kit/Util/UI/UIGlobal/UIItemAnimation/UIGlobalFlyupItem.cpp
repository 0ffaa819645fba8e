// UIGlobalFlyupItem and UIGlobalScaleUpItem.
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalFlyupItem.h"

#include "engine/core/Transform.h"
#include "engine/task/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalScaleUpItem.h"
#include "kit/Util/UI/UIItems/UIIcon.h"

namespace Tarnel {

// Runs two short plays that start at a screen point: one rises while its icon fades, the other
// grows from nothing. Each starts its tweens and then waits _tweenTime, the same span the tweens
// take. The rising play resets the icon colour first, since a reused item still has the faded
// alpha of its last run.
engine::Task<void> UIGlobalFlyupItem::RunAnim(Param param) {
    ResetIconColor();
    auto* t = transform();
    engine::Vector3 at = ScreenToWorld(param.FromScreenPoint);
    t->SetPosition(at);
    if (auto* icon = _uiIcon.Get(); icon && icon->ImgIcon())
        engine::FadeTo(icon->ImgIcon(), 0.1f, _tweenTime);
    engine::MoveYTo(t, at.y + _rise, _tweenTime);
    co_await engine::Delay(_tweenTime);
}

engine::Task<void> UIGlobalScaleUpItem::RunAnim(Param param) {
    auto* t = transform();
    t->SetPosition(ScreenToWorld(param.FromScreenPoint));
    // A reused item is still at full scale from its last run, so without this the growth would not
    // be seen.
    t->SetLocalScale({0, 0, 0});
    engine::ScaleTo(t, 1.f, _tweenTime).SetEase(engine::Ease::OutBack);
    co_await engine::Delay(_tweenTime);
}

}  // namespace Tarnel
