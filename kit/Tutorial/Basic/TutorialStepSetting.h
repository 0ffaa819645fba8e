// TutorialStepSetting: base of the effects a tutorial step starts when it shows and when it hides.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"

namespace Tarnel {

// Listed in a step's settings. Both sides return at once with a task that completes when that
// side's effect is over; a setting with nothing to wait for returns a completed task.
class TutorialStepSetting : public engine::Behaviour {
  public:
    TutorialStepSetting() = default;
    TutorialStepSetting(const TutorialStepSetting&) = default;

    virtual engine::Task<void> Show() = 0;
    virtual engine::Task<void> Hide() = 0;
};

}  // namespace Tarnel
