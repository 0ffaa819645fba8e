// BossBattleEvent: a boss battle day (EventType BossBattle).
#pragma once

#include "game/DaySystem/EventModels/BaseEvent.h"

namespace Vantor {

class BossBattleEvent final : public BaseEvent {
  public:
    BossBattleEvent() : BaseEvent("BossBattleEvent") {}
    // Validates, marks executing, awaits StartBossBattleAction(false), then the end step.
    engine::Task<void> StartAction() override;
};

}  // namespace Vantor
