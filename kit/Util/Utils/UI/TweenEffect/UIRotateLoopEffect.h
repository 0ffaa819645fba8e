// UIRotateLoopEffect: an endless rotation of a UI rectangle while the object is enabled.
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

// Enabling sets the world rotation to _initEulers and rotates to _rotationEulers every
// _timePerCycle seconds of scaled game time, linear, in _mode, looping by _loopType; disabling
// stops it where it is.
class UIRotateLoopEffect : public engine::Behaviour {
  public:
    UIRotateLoopEffect() = default;
    UIRotateLoopEffect(const UIRotateLoopEffect&) = default;

    engine::Ref<engine::RectTransform> _rTrans;
    engine::Vector3 _initEulers{};
    engine::Vector3 _rotationEulers{};
    float _timePerCycle = 0.5f;
    engine::RotateMode _mode = engine::RotateMode::Fast;
    engine::LoopType _loopType = engine::LoopType::Restart;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::NotCloned<engine::Tween> _tween;
};

}  // namespace Tarnel
