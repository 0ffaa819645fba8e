// RandomEvent: its action, then the end step.
#include "game/DaySystem/EventModels/RandomEvent.h"

namespace Vantor {

engine::Task<void> RandomEvent::StartAction() {
    const std::shared_ptr<BaseEvent> keep = BeginAction();
    co_await RandomEventAction();
    co_await EndEvent();
}

}  // namespace Vantor
