// UpgradeShelterEvent: a day the shelter can be upgraded (EventType UpgradeShelter).
#pragma once

#include "game/DaySystem/EventModels/BaseEvent.h"

namespace Vantor {

class UpgradeShelterEvent final : public BaseEvent {
  public:
    UpgradeShelterEvent() : BaseEvent("UpgradeShelterEvent") {}
    // Validates, marks executing, awaits UpgradeShelterAction(), then the end step.
    engine::Task<void> StartAction() override;
};

}  // namespace Vantor
