// UIShakeNormalEffect: a wobble of shrinking turns either way (10, 8, 6, 4, 2 degrees), then upright.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Tarnel {

class UIShakeNormalEffect : public engine::Behaviour {
  public:
    UIShakeNormalEffect() = default;
    UIShakeNormalEffect(const UIShakeNormalEffect&) = default;

    float _time = 0.5f;  // one play lasts 2.75 times this
    bool _isLoop = false;
    bool _autoPlay = true;
    engine::Tween _tween;
    engine::Vector3 _originAngle{1, 1, 1};  // the angles at the last play

    void Play();
    // Back to the angles of the last play, at once.
    void ForceStop();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarnel
