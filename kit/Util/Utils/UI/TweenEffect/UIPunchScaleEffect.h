// UIPunchScaleEffect: while enabled, the object's scale punches without end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Tarnel {

class UIPunchScaleEffect : public engine::Behaviour {
  public:
    UIPunchScaleEffect() = default;
    UIPunchScaleEffect(const UIPunchScaleEffect&) = default;

    engine::Vector3 originScale{1, 1, 1};
    engine::Vector3 punch{0.1f, 0.1f, 1};
    float time = 0.5f;
    engine::Tween _tween;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarnel
