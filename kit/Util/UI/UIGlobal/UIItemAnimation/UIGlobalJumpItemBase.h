// UIGlobalJumpItemBase: the pooled item that pops up and jumps between a screen point and the HUD
// target of its item type, shared by the jump item and the flying-icons item.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalDoJumpTarget.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalObjectAnim.h"

namespace engine {
class GameObject;
}

namespace Tarnel {

class UIGlobalJumpItemBase : public UIGlobalObjectAnim {
  public:
    struct JumRegister {
        std::string ItemName;  // an item type
        engine::Ref<UIGlobalDoJumpTarget> Target;
    };
    struct EffectRegister {
        std::string ItemName;                    // an item type
        engine::Ref<engine::GameObject> Effect;  // inactive until its item plays
    };

    UIGlobalJumpItemBase() = default;
    UIGlobalJumpItemBase(const UIGlobalJumpItemBase&) = default;

    float _scaleTime = 1;  // the pop-up (and the icon's scale-back)
    float _jumpTime = 1;
    int _jumpPower = 3;  // arc height in world units
    engine::Ease _jumpEase = engine::Ease::InOutBack;
    engine::Ref<UIGlobalDoJumpTarget> _defaultTarget;  // for item types without a register
    std::vector<JumRegister> _lstRegisters;
    std::vector<EffectRegister> _lstEffectRegisters;

    // From FromScreenPoint into the item type's target, then the target's punch.
    engine::Task<void> PlayCollectItem(Param param);
    // Out of the target to ToScreenPoint while it punches.
    engine::Task<void> PlaySpendItem(Param param);
    UIGlobalDoJumpTarget* GetTargetByItemType(const std::string& itemType) const;
    engine::GameObject* GetEffect(const std::string& itemType) const;

    // The item type's effect object is active while the base play runs.
    engine::Task<void> Play(Param param) override;
    engine::Task<void> RunAnim(Param param) override;

  protected:
    // Jump: the pop-up is waited out before the jump. Flying icons: both start together.
    virtual bool PopUpThenJump() const = 0;
    // Jump: no effect without an item. Flying icons: the item is required.
    virtual bool EffectNeedsInfo() const = 0;

  private:
    // The item type's target, or the item back in its pool (none); throws without an item.
    UIGlobalDoJumpTarget* TargetOrReturn(const Param& param);
};

}  // namespace Tarnel
