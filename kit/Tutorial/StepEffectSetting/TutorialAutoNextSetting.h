// TutorialAutoNextSetting: advances its step by itself a set time after the step starts showing.
#pragma once

#include "engine/core/Ref.h"
#include "kit/Tutorial/Basic/TutorialStep.h"
#include "kit/Tutorial/Basic/TutorialStepSetting.h"

namespace Tarnel {

class TutorialAutoNextSetting : public TutorialStepSetting {
  public:
    TutorialAutoNextSetting() = default;
    TutorialAutoNextSetting(const TutorialAutoNextSetting&) = default;

    // Authored in the scene.
    engine::Ref<TutorialStep> _tutStep;  // required
    int Milisecond = 0;                  // 0 or less: never advances

    // Starts the wait and completes at once. After Milisecond ms of scaled time, while this setting
    // still exists and its object is active, calls _tutStep->Next() (which acts only on a Shown step).
    // The wait is never cancelled.
    engine::Task<void> Show() override;
    // Nothing; completes at once.
    engine::Task<void> Hide() override;
};

}  // namespace Tarnel
