// UpgradeShelterEvent: its action, then the end step.
#include "game/DaySystem/EventModels/UpgradeShelterEvent.h"

namespace Vantor {

engine::Task<void> UpgradeShelterEvent::StartAction() {
    const std::shared_ptr<BaseEvent> keep = BeginAction();
    co_await UpgradeShelterAction();
    co_await EndEvent();
}

}  // namespace Vantor
