// What the three equipment-tutorial step scripts share.
#pragma once

#include "game/Analytics/VantorAnalyticsManager.h"
#include "kit/Tutorial/Basic/TutorialStepState.h"

namespace Vantor::TutorialEquip {

// Showing reports the step's start, Hiden its completion; the other states report nothing.
inline void ReportState(Tarnel::TutorialStepState state, int step) {
    if (state == Tarnel::TutorialStepState::Showing)
        VantorAnalyticsManager::TutorialStepStarted(step);
    else if (state == Tarnel::TutorialStepState::Hiden)
        VantorAnalyticsManager::TutorialStepCompleted();
}

}  // namespace Vantor::TutorialEquip
