// MoveLoopEffect: an endless back-and-forth local move while the object is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Tarnel {

// Enabling puts the transform at (_fromPos, 0) and moves it to (_endPos, 0) and back every _time
// seconds of scaled game time, linear; disabling stops it where it is.
class MoveLoopEffect : public engine::Behaviour {
  public:
    MoveLoopEffect() = default;
    MoveLoopEffect(const MoveLoopEffect&) = default;

    engine::Ref<engine::Transform> _trans;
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
