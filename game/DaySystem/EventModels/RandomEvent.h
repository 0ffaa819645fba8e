// RandomEvent: a day of fortune or bad luck (EventType RandomEvent).
#pragma once

#include "game/DaySystem/EventModels/BaseEvent.h"

namespace Vantor {

class RandomEvent final : public BaseEvent {
  public:
    RandomEvent() : BaseEvent("RandomEvent") {}
    // Validates, marks executing, awaits RandomEventAction(), then the end step.
    engine::Task<void> StartAction() override;
};

}  // namespace Vantor
