// UIGlobalDoJump: the scene's controller of UIGlobalDoJumpItem plays (collects into and spends out of
// the HUD).
#pragma once

#include <exception>
#include <utility>

#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalDoJumpItem.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalObjAnimController.h"

namespace Tarnel {

// Draws a pooled item for each collect or spend play and hands the parameters over to it. Take
// throws when the pool yields nothing usable, and it does so before the item's coroutine exists.
// Both methods therefore catch the error and return it inside a task from Fail, so callers deal
// with failures in one place.
class UIGlobalDoJump : public UIGlobalObjAnimController<UIGlobalDoJumpItem> {
  public:
    UIGlobalDoJump() = default;
    UIGlobalDoJump(const UIGlobalDoJump&) = default;

    engine::Task<void> PlayCollectItem(UIGlobalObjectAnim::Param param) {
        try {
            return Take()->PlayCollectItem(std::move(param));
        } catch (...) {
            return Fail(std::current_exception());
        }
    }
    engine::Task<void> PlaySpendItem(UIGlobalObjectAnim::Param param) {
        try {
            return Take()->PlaySpendItem(std::move(param));
        } catch (...) {
            return Fail(std::current_exception());
        }
    }
};

}  // namespace Tarnel
