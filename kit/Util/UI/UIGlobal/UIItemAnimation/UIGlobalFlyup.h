// UIGlobalFlyup: the scene's controller of UIGlobalFlyupItem plays.
#pragma once

#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalFlyupItem.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalObjAnimController.h"

namespace Tarnel {

class UIGlobalFlyup : public UIGlobalObjAnimController<UIGlobalFlyupItem> {
  public:
    UIGlobalFlyup() = default;
    UIGlobalFlyup(const UIGlobalFlyup&) = default;
};

}  // namespace Tarnel
