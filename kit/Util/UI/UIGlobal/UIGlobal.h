// The scene's holder of the HUD layer: the visibility animation and the reward-animation controllers.
#pragma once

#include "engine/core/Ref.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "kit/Util/UI/UIGlobal/UIGlobalAnimation.h"

namespace Tarnel {

// Gives one access point to the HUD's visibility animation and its reward animations, holding
// references without driving them. The reward types are only declared here, so code that calls
// into them must include their own headers.
class UIGlobalDoJump;
class UIGlobalFlyup;
class UIGlobalScaleUp;
class UIGlobalFlyMulti;

class UIGlobal : public Orvik::ManualSingletonMono<UIGlobal> {
  public:
    engine::Ref<UIGlobalAnimation> _animComp;
    engine::Ref<UIGlobalDoJump> _jumpComp;
    engine::Ref<UIGlobalFlyup> _flyupComp;
    engine::Ref<UIGlobalScaleUp> _scaleUpComp;
    engine::Ref<UIGlobalFlyMulti> _flyMultiComp;

    UIGlobalAnimation* AnimComp() const { return _animComp.Get(); }
    // This and the accessors below return the reference itself, so the caller resolves it and
    // tests for null.
    const engine::Ref<UIGlobalDoJump>& JumpComp() const { return _jumpComp; }
    const engine::Ref<UIGlobalFlyup>& FlyupComp() const { return _flyupComp; }
    const engine::Ref<UIGlobalScaleUp>& ScaleUpComp() const { return _scaleUpComp; }
    const engine::Ref<UIGlobalFlyMulti>& FlyMultiComp() const { return _flyMultiComp; }
};

}  // namespace Tarnel
