// UIShakePosEffect: while enabled, the object's position shakes without end.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Tarnel {

class UIShakePosEffect : public engine::Behaviour {
  public:
    UIShakePosEffect() = default;
    UIShakePosEffect(const UIShakePosEffect&) = default;

    float _shakePower = 10;
    int _shakeVibrato = 5;
    float _time = 0.5f;
    engine::Tween _tween;

    void OnEnable() override;
    // The position is not restored.
    void OnDisable() override;
};

}  // namespace Tarnel
