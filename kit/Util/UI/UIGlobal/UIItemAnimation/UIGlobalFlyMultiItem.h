// UIGlobalFlyMultiItem: the pooled reward item of UIGlobalFlyMulti: the pop-up and the jump start together;
// the item is required.
#pragma once

#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalJumpItemBase.h"

namespace Tarnel {

class UIGlobalFlyMultiItem : public UIGlobalJumpItemBase {
  public:
    UIGlobalFlyMultiItem() = default;
    UIGlobalFlyMultiItem(const UIGlobalFlyMultiItem&) = default;

  protected:
    bool PopUpThenJump() const override { return false; }
    bool EffectNeedsInfo() const override { return true; }
};

}  // namespace Tarnel
