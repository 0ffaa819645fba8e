// RepairShelterEvent: a day the shelter is repaired (EventType RepairShelter).
#pragma once

#include "game/DaySystem/EventModels/BaseEvent.h"

namespace Vantor {

class RepairShelterEvent final : public BaseEvent {
  public:
    RepairShelterEvent() : BaseEvent("RepairShelterEvent") {}
    // Validates, marks executing, awaits RepairShelterAction(), then the end step.
    engine::Task<void> StartAction() override;
};

}  // namespace Vantor
