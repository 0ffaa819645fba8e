// UIShakeEffect: a rotation shake that fades out, once or without end; it plays when enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Tarnel {

class UIShakeEffect : public engine::Behaviour {
  public:
    UIShakeEffect() = default;
    UIShakeEffect(const UIShakeEffect&) = default;

    float _shakePower = 10;
    float _time = 0.5f;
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
