// BaseEvent: the chance and trade actions.
#include "engine/platform/Log.h"
#include "game/Config/ConfigDiscover.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRandomEvent.h"
#include "game/Config/ConfigTradeResource.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/EventModels/BaseEvent.h"
#include "game/VantorUtils.h"

namespace Vantor {

engine::Task<void> BaseEvent::RandomEventAction() {
    LuckType luck = LuckType::Normal;
    const DaySystemManager* days = _daySystem.Get();
    const ConfigRandomEvent* table = ConfigManager::RandomEvent();
    const ConfigRandomEventRecord* row =
        days && table && _dayEvent ? table->GetRandomEventById(days->CurrentChapter(), _dayEvent->EventID)
                                   : nullptr;
    if (row != nullptr)
        luck = VantorUtils::ConvertRandomEventLuckToLuckType(row->Type);
    else if (_dayEvent)
        engine::Debug::LogError("No ConfigRandomEvent row for \"" + _dayEvent->EventID + "\"");
    co_await ShowOpeningLine(luck);
}
engine::Task<void> BaseEvent::StartChapterAction() {
    return ShowOpeningLine(LuckType::Normal);
}
engine::Task<void> BaseEvent::SpinAction() {
    return ShowOpeningLine(LuckType::Normal);
}
engine::Task<void> BaseEvent::RiskySpinAction() {
    return ShowOpeningLine(LuckType::Normal);
}
engine::Task<void> BaseEvent::TradeResourceAction() {
    const auto* row = _dayEvent ? ConfigManager::TradeResource()->GetById(_dayEvent->EventID) : nullptr;
    return ShowOpeningLine(LuckType::Normal, std::make_shared<EventStatRewardList>(
                                                 row ? row->GetStatOptions() : EventStatRewardList{}));
}
engine::Task<void> BaseEvent::DiscoverAction() {
    const auto* row = _dayEvent ? ConfigManager::Discover()->GetById(_dayEvent->EventID) : nullptr;
    return ShowOpeningLine(LuckType::Normal, std::make_shared<EventStatRewardList>(
                                                 row ? row->GetDictOption() : EventStatRewardList{}));
}

}  // namespace Vantor
