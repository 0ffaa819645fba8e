// SacrificeRecruitEvent: a day a survivor joins for a price (EventType SacrificeRecruit).
#pragma once

#include "game/DaySystem/EventModels/BaseEvent.h"

namespace Vantor {

class SacrificeRecruitEvent final : public BaseEvent {
  public:
    SacrificeRecruitEvent() : BaseEvent("SacrificeRecruitEvent") {}
    // Validates, marks executing, awaits SacrificeRecruitAction(), then the end step.
    engine::Task<void> StartAction() override;
};

}  // namespace Vantor
