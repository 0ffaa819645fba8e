// StartEvent: its action, then the end step.
#include "game/DaySystem/EventModels/StartEvent.h"

namespace Vantor {

engine::Task<void> StartEvent::StartAction() {
    const std::shared_ptr<BaseEvent> keep = BeginAction();
    co_await StartChapterAction();
    co_await EndEvent();
}

}  // namespace Vantor
