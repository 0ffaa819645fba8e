// DayEventFactory: one kind per planned EventType.
#include "game/DaySystem/EventModels/DayEventFactory.h"

#include <stdexcept>

#include "engine/platform/Enum.h"
#include "engine/platform/Format.h"
#include "game/DaySystem/EventModels/BattleEvent.h"
#include "game/DaySystem/EventModels/BossBattleEvent.h"
#include "game/DaySystem/EventModels/ChoiceEvent.h"
#include "game/DaySystem/EventModels/EliteBattleEvent.h"
#include "game/DaySystem/EventModels/RandomEvent.h"
#include "game/DaySystem/EventModels/RecruitEvent.h"
#include "game/DaySystem/EventModels/RepairShelterEvent.h"
#include "game/DaySystem/EventModels/SacrificeRecruitEvent.h"
#include "game/DaySystem/EventModels/StartEvent.h"
#include "game/DaySystem/EventModels/UpgradeBunkerEvent.h"
#include "game/DaySystem/EventModels/UpgradeShelterEvent.h"

namespace Vantor {

// Turns the EventType of a planned day into a freshly made event, one switch case per kind that
// can fill a whole day. The event comes back only default-constructed: it gets its plan entry and
// its DaySystemManager from InitEvent, so that call has to come before StartAction. From there the
// caller works through the BaseEvent interface and needs no knowledge of the concrete class. Each
// call makes a new object and keeps no reference to it, so the returned shared_ptr is its first
// owner.
std::shared_ptr<BaseEvent> DayEventFactory::CreateEvent(EventType eventType) {
    switch (eventType) {
        case EventType::Start:
            return std::make_shared<StartEvent>();
        case EventType::RandomEvent:
            return std::make_shared<RandomEvent>();
        // One class stands for the whole family of choice kinds, because the handler is picked
        // from the plan entry's Catalog when StartAction runs, not here. Recruit and
        // SacrificeRecruit exist both ways: as a catalog kind inside this event, and as days of
        // their own through the cases below.
        case EventType::ChoiceEvent:
            return std::make_shared<ChoiceEvent>();
        case EventType::RepairShelter:
            return std::make_shared<RepairShelterEvent>();
        case EventType::Battle:
            return std::make_shared<BattleEvent>();
        case EventType::EliteBattle:
            return std::make_shared<EliteBattleEvent>();
        case EventType::BossBattle:
            return std::make_shared<BossBattleEvent>();
        case EventType::Recruit:
            return std::make_shared<RecruitEvent>();
        case EventType::UpgradeBunker:
            return std::make_shared<UpgradeBunkerEvent>();
        case EventType::SacrificeRecruit:
            return std::make_shared<SacrificeRecruitEvent>();
        case EventType::UpgradeShelter:
            return std::make_shared<UpgradeShelterEvent>();
        // Also takes numbers outside the enum, such as a bad cast. A new EventType member without
        // a case of its own still compiles and fails only when such a day is created. Spin (11)
        // ends here, while a ChoiceEvent day whose Catalog is Spin (3) is made normally.
        default:
            throw std::invalid_argument(engine::Format("Unknown event type: {0}", eventType));
    }
}

}  // namespace Vantor
