// DayEventFactory: the maker of a day event from its EventType.
#pragma once

#include <memory>

#include "game/DaySystem/EventModels/BaseEvent.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class DayEventFactory {
  public:
    // A new event of the type's kind. A type without a kind (None, and the kinds that come only as
    // choice events: Spin, RiskySpin, TradeResources, Discover, EncounterBattle, RiskyEncounter,
    // SacrificeLearnSkill) throws std::invalid_argument "Unknown event type: <member name>".
    static std::shared_ptr<BaseEvent> CreateEvent(EventType eventType);
};

}  // namespace Vantor
