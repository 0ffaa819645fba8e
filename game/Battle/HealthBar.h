// HealthBar: a bar whose x scale shows a 0..1 ratio; hidden at 0 or below.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vantor {

class HealthBar : public engine::Behaviour {
  public:
    // Scene-set: the scaled bar.
    engine::Ref<engine::Transform> _tranScale;

    // 0 or below (or not a number) hides the bar's object; otherwise shows it at that x scale.
    void Set(float scale);
};

}  // namespace Vantor
