// Badge of the milestones: shown while the current milestone can be claimed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vantor {

class NotiMilestoneReward : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _objIcon;  // the mark
    float _timeLoop = 1.f;                     // seconds between checks
    float _time = 0.f;                         // seconds since the last check

    void Update() override;

  private:
    void Evaluate();
};

}  // namespace Vantor
