// BossBattleEvent: its action, then the end step.
#include "game/DaySystem/EventModels/BossBattleEvent.h"

namespace Vantor {

engine::Task<void> BossBattleEvent::StartAction() {
    const std::shared_ptr<BaseEvent> keep = BeginAction();
    co_await StartBossBattleAction(false);
    co_await EndEvent();
}

}  // namespace Vantor
