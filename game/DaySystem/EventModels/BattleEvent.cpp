// BattleEvent: its action, then the end step.
#include "game/DaySystem/EventModels/BattleEvent.h"

namespace Vantor {

engine::Task<void> BattleEvent::StartAction() {
    const std::shared_ptr<BaseEvent> keep = BeginAction();
    co_await StartBattleAction(false);
    co_await EndEvent();
}

}  // namespace Vantor
