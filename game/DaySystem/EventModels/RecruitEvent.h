// RecruitEvent: a day a survivor can be recruited (EventType Recruit).
#pragma once

#include "game/DaySystem/EventModels/BaseEvent.h"

namespace Vantor {

class RecruitEvent final : public BaseEvent {
  public:
    RecruitEvent() : BaseEvent("RecruitEvent") {}
    // Validates, marks executing, awaits RecruitAction(), then the end step.
    engine::Task<void> StartAction() override;
};

}  // namespace Vantor
