// UIMoveLoopEffect: an endless back-and-forth anchored move while the object is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace Tarnel {

// Enabling puts the rectangle's anchored position at _fromPos and moves it to _endPos and back
// every _time seconds of scaled game time, linear; disabling stops it where it is.
class UIMoveLoopEffect : public engine::Behaviour {
  public:
    UIMoveLoopEffect() = default;
    UIMoveLoopEffect(const UIMoveLoopEffect&) = default;

    engine::Ref<engine::RectTransform> _rTrans;
    engine::Vector2 _fromPos{};
    engine::Vector2 _endPos{};
    float _time = 0.5f;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::NotCloned<engine::Tween> _tween;
};

}  // namespace Tarnel
