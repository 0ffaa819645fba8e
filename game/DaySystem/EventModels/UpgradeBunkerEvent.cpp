// UpgradeBunkerEvent: its action, then the end step.
#include "game/DaySystem/EventModels/UpgradeBunkerEvent.h"

namespace Vantor {

engine::Task<void> UpgradeBunkerEvent::StartAction() {
    const std::shared_ptr<BaseEvent> keep = BeginAction();
    co_await UpgradeBunkerAction();
    co_await EndEvent();
}

}  // namespace Vantor
