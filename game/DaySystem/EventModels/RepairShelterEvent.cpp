// RepairShelterEvent: its action, then the end step.
#include "game/DaySystem/EventModels/RepairShelterEvent.h"

namespace Vantor {

engine::Task<void> RepairShelterEvent::StartAction() {
    const std::shared_ptr<BaseEvent> keep = BeginAction();
    co_await RepairShelterAction();
    co_await EndEvent();
}

}  // namespace Vantor
