// UIGlobalObjectAnim: base of the pooled reward-animation items (an icon with a gain or loss label).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "kit/Util/UI/UIItems/ItemInfo.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace Tarnel {

class UIIcon;

class UIGlobalObjectAnim : public engine::Behaviour {
  public:
    // The argument of every play.
    struct Param {
        std::optional<ItemInfo> Info;                  // Id, ItemType and Quantity are used
        engine::Vector2 FromScreenPoint{};             // where the animation starts
        engine::Vector2 ToScreenPoint{};               // where a jump ends
        std::shared_ptr<engine::Sprite> CustomSprite;  // instead of the item's looked-up icon
        std::optional<std::string> CustomTxt;          // instead of the quantity
        bool EnableIcon = true;
        bool EnableText = true;
        float Delay = 0;  // seconds before the animation starts
        float IconScale = 1;
        bool ScaleIconBack = false;  // jump only: scale the icon image back to 1 after the pop-up
    };

    UIGlobalObjectAnim() = default;
    UIGlobalObjectAnim(const UIGlobalObjectAnim&) = default;

    engine::Ref<UIIcon> _uiIcon;
    engine::Ref<engine::Text> _txtQuatity;          // gains and custom texts
    engine::Ref<engine::Text> _txtNegativeQuatity;  // losses

    // Icon and labels; throws std::invalid_argument when the item is needed and missing.
    virtual void Setup(const Param& param);
    virtual engine::Task<void> RunAnim(Param param) = 0;
    // Setup, the delay, then the animation; the object is deactivated at the end (back to its pool),
    // also when the play fails.
    virtual engine::Task<void> Play(Param param);

    // Through the UI camera at depth 0; without one, screen points are taken as world points.
    static engine::Vector3 ScreenToWorld(engine::Vector2 screen);
    static engine::Vector2 WorldToScreen(engine::Vector3 world);
    // Resumes once the tween has died (or the object is gone).
    static engine::Task<void> WaitTween(engine::Tween tween, engine::Ref<UIGlobalObjectAnim> self);

  protected:
    // The icon image opaque white (undoing an earlier fade).
    void ResetIconColor();
    static const ItemInfo& NeedInfo(const Param& param);
};

}  // namespace Tarnel
