// A panel that slides on the vertical axis between a shown and a hidden anchored y, with its canvas
// switched off while hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tarnel {

class UITweenAnchorY : public engine::Behaviour {
  public:
    UITweenAnchorY() = default;
    UITweenAnchorY(const UITweenAnchorY&) = default;

    engine::Ref<engine::Canvas> _canvas;  // the canvas on this object when not set
    engine::Ref<engine::RectTransform> _rTrans;
    float _yShow = 0;
    float _yHide = 0;
    float _duration = 0.5f;
    engine::Ease _ease = engine::Ease::Linear;

    float YShow() const { return _yShow; }
    void SetYShow(float y) { _yShow = y; }

    void Awake() override;
    // Enables the canvas, then slides as UITweenAnchorX::Show; enables the canvas again when done.
    engine::Task<void> Show(bool instant);
    // Slides as UITweenAnchorX::Hide and disables the canvas when its own wait ends, even when a
    // Show was called in the meantime.
    engine::Task<void> Hide(bool instant);

    void OnDisable() override;
};

}  // namespace Tarnel
