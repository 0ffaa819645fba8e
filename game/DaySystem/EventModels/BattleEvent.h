// BattleEvent: a battle day (EventType Battle).
#pragma once

#include "game/DaySystem/EventModels/BaseEvent.h"

namespace Vantor {

class BattleEvent final : public BaseEvent {
  public:
    BattleEvent() : BaseEvent("BattleEvent") {}
    // Validates, marks executing, awaits StartBattleAction(false), then the end step.
    engine::Task<void> StartAction() override;
};

}  // namespace Vantor
