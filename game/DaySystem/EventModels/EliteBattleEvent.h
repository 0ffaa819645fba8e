// EliteBattleEvent: an elite battle day (EventType EliteBattle).
#pragma once

#include "game/DaySystem/EventModels/BaseEvent.h"

namespace Vantor {

class EliteBattleEvent final : public BaseEvent {
  public:
    EliteBattleEvent() : BaseEvent("EliteBattleEvent") {}
    // Validates, marks executing, awaits StartEliteBattleAction(false), then the end step.
    engine::Task<void> StartAction() override;
};

}  // namespace Vantor
