// UIGlobalScaleUp: the scene's controller of UIGlobalScaleUpItem plays.
#pragma once

#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalObjAnimController.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalScaleUpItem.h"

namespace Tarnel {

class UIGlobalScaleUp : public UIGlobalObjAnimController<UIGlobalScaleUpItem> {
  public:
    UIGlobalScaleUp() = default;
    UIGlobalScaleUp(const UIGlobalScaleUp&) = default;
};

}  // namespace Tarnel
