// One placement of the tooltip around a point: a frame placed at the point, an optional background
// and the slot the content goes into; scales in when shown and out when hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"

namespace Tarnel {

class UITooltipContent;

struct UITooltipPosSetting {
    engine::Vector2 ScreenPoint{0, 0};  // screen pixels, origin bottom left
    bool EnableBg = true;
    engine::Vector2 Size{0, 0};  // size of the content slot
};

class UITooltipPosition : public engine::Behaviour {
  public:
    UITooltipPosition() = default;
    UITooltipPosition(const UITooltipPosition&) = default;

    engine::Ref<engine::Canvas> _canvas;  // its world camera converts the point (none: overlay)
    engine::Ref<Orvik::ZunToggle> _zunToggle;
    engine::Ref<engine::RectTransform> _rTrans;
    engine::Ref<engine::RectTransform> _rTransContent;
    engine::Ref<engine::GameObject> _objBackground;  // optional
    float _fromScale = 0.3f;
    float _toScale = 1.f;
    float _duration = 0.5f;
    engine::Tween _tweener;

    // Sizes the slot, shows or hides the background, places the frame at the point, shows the
    // placement and scales it from _fromScale to _toScale over _duration.
    void Show(const UITooltipPosSetting& setting);
    // Scales back to _fromScale over _duration, then hides the placement.
    void Hide();
    // Moves the content into the slot and makes it fill it.
    void AttachContent(UITooltipContent* content);

    void OnDisable() override;
};

}  // namespace Tarnel
