// RecruitEvent: its action, then the end step.
#include "game/DaySystem/EventModels/RecruitEvent.h"

namespace Vantor {

engine::Task<void> RecruitEvent::StartAction() {
    const std::shared_ptr<BaseEvent> keep = BeginAction();
    co_await RecruitAction();
    co_await EndEvent();
}

}  // namespace Vantor
