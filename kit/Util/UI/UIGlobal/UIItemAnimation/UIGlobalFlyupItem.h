// UIGlobalFlyupItem: the icon and label rise by one world unit while the icon fades.
#pragma once

#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalObjectAnim.h"

namespace Tarnel {

class UIGlobalFlyupItem : public UIGlobalObjectAnim {
  public:
    UIGlobalFlyupItem() = default;
    UIGlobalFlyupItem(const UIGlobalFlyupItem&) = default;

    float _tweenTime = 1;
    float _rise = 1;  // world units

    engine::Task<void> RunAnim(Param param) override;
};

}  // namespace Tarnel
