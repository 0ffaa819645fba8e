// UIGlobalDoJumpItem: the pooled reward item of UIGlobalDoJump: the pop-up is waited out, then the icon
// jumps.
#pragma once

#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalJumpItemBase.h"

namespace Tarnel {

class UIGlobalDoJumpItem : public UIGlobalJumpItemBase {
  public:
    UIGlobalDoJumpItem() = default;
    UIGlobalDoJumpItem(const UIGlobalDoJumpItem&) = default;

  protected:
    bool PopUpThenJump() const override { return true; }
    bool EffectNeedsInfo() const override { return false; }
};

}  // namespace Tarnel
