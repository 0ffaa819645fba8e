// StartEvent: the first day of a chapter (EventType Start).
#pragma once

#include "game/DaySystem/EventModels/BaseEvent.h"

namespace Vantor {

class StartEvent final : public BaseEvent {
  public:
    StartEvent() : BaseEvent("StartEvent") {}
    // Validates, marks executing, awaits StartChapterAction(), then the end step.
    engine::Task<void> StartAction() override;
};

}  // namespace Vantor
