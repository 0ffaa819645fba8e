// SacrificeRecruitEvent: its action, then the end step.
#include "game/DaySystem/EventModels/SacrificeRecruitEvent.h"

namespace Vantor {

engine::Task<void> SacrificeRecruitEvent::StartAction() {
    const std::shared_ptr<BaseEvent> keep = BeginAction();
    co_await SacrificeRecruitAction();
    co_await EndEvent();
}

}  // namespace Vantor
