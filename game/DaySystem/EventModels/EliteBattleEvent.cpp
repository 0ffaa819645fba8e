// EliteBattleEvent: its action, then the end step.
#include "game/DaySystem/EventModels/EliteBattleEvent.h"

namespace Vantor {

engine::Task<void> EliteBattleEvent::StartAction() {
    const std::shared_ptr<BaseEvent> keep = BeginAction();
    co_await StartEliteBattleAction(false);
    co_await EndEvent();
}

}  // namespace Vantor
