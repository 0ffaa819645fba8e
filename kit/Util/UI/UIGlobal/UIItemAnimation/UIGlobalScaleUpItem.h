// UIGlobalScaleUpItem: the icon and label scale up in place.
#pragma once

#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalObjectAnim.h"

namespace Tarnel {

class UIGlobalScaleUpItem : public UIGlobalObjectAnim {
  public:
    UIGlobalScaleUpItem() = default;
    UIGlobalScaleUpItem(const UIGlobalScaleUpItem&) = default;

    float _tweenTime = 1;

    engine::Task<void> RunAnim(Param param) override;
};

}  // namespace Tarnel
