// UIPunchScaleLimitCountEffect: a punch of the object's scale played a set number of times.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Tarnel {

class UIPunchScaleLimitCountEffect : public engine::Behaviour {
  public:
    UIPunchScaleLimitCountEffect() = default;
    UIPunchScaleLimitCountEffect(const UIPunchScaleLimitCountEffect&) = default;

    float _duration = 0.5f;
    int _loopCount = 2;  // plays
    engine::Vector3 _originScale{1, 1, 1};
    engine::Vector3 _punch{0.1f, 0.1f, 1};
    engine::Tween _tween;

    // Restarts from the origin scale, also during a running effect.
    void ShowEffect();
};

}  // namespace Tarnel
