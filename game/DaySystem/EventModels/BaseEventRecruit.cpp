// BaseEvent: the recruit actions.
#include "engine/platform/Log.h"
#include "game/Config/ConfigDiscover.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRandomEvent.h"
#include "game/Config/ConfigTradeResource.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/EventModels/BaseEvent.h"
#include "game/VantorUtils.h"

namespace Vantor {

engine::Task<void> BaseEvent::RecruitAction() {
    return ShowOpeningLine(LuckType::Normal);
}
engine::Task<void> BaseEvent::SacrificeRecruitAction() {
    return ShowOpeningLine(LuckType::Normal);
}

}  // namespace Vantor
