// A panel that slides on the horizontal axis between a shown and a hidden anchored x.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace Tarnel {

class UITweenAnchorX : public engine::Behaviour {
  public:
    UITweenAnchorX() = default;
    UITweenAnchorX(const UITweenAnchorX&) = default;

    engine::Ref<engine::RectTransform> _rTrans;
    float _xShow = 0;
    float _xHide = 0;
    float _duration = 0.5f;
    engine::Ease _ease = engine::Ease::Linear;

    // Both kill the running slide first. Instant, or on an inactive object: jump and end at once.
    // Otherwise slide and end after the whole duration in scaled time, even when a later call killed
    // this slide. Only showing uses _ease; hiding keeps the tweens' default ease. y is never changed.
    engine::Task<void> Show(bool instant);
    engine::Task<void> Hide(bool instant);

    void OnDisable() override;
};

}  // namespace Tarnel
