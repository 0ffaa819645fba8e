// UpgradeBunkerEvent: a day the bunker takes more survivors (EventType UpgradeBunker).
#pragma once

#include "game/DaySystem/EventModels/BaseEvent.h"

namespace Vantor {

class UpgradeBunkerEvent final : public BaseEvent {
  public:
    UpgradeBunkerEvent() : BaseEvent("UpgradeBunkerEvent") {}
    // Validates, marks executing, awaits UpgradeBunkerAction(), then the end step.
    engine::Task<void> StartAction() override;
};

}  // namespace Vantor
