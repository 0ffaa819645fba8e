// QualityAdaptive: measures the frame rate and steps the quality level until the rate is stable.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Routine.h"

namespace Orvik {

// Placed in a scene it works on its own: every TimeIntervalToAdaptQualitySettings seconds of scaled
// game time it compares the mean frame rate of that interval with the thresholds and steps the level
// of QualityManager. It removes itself once the rate is stable (more than 3 net quiet decisions) or
// once it flickers (a second change of direction while stepping down); the level reached stays.
class QualityAdaptive : public engine::Behaviour {
  public:
    QualityAdaptive() = default;
    QualityAdaptive(const QualityAdaptive&) = default;

    int numberOfDataPoints = 0;
    float currentAverageFps = 0;
    float TimeIntervalToAdaptQualitySettings = 5;
    float LowerFPSThreshold = 25;
    float UpperFPSThreshold = 40;
    int stability = 0;
    bool lastMovementWasDown = false;
    int flickering = 0;

    // Adds one sample to the running mean and returns the new mean.
    float UpdateCumulativeAverageFPS(float newFPS);

    void Start() override;
    // One sample per frame in which game time passed (a frozen frame has no rate to measure).
    void Update() override;

  private:
    engine::Routine Adapt();
};

}  // namespace Orvik
