// ChoiceEvent: the catalog's handler, then the end step.
#include "game/DaySystem/EventModels/ChoiceEvent.h"

namespace Vantor {

// Runs one handler to its end and only then the end step, so EndEvent sees any _forceStopEvent the
// action has set. `keep` holds the event across both waits.
engine::Task<void> ChoiceEvent::StartAction() {
    const std::shared_ptr<BaseEvent> keep = BeginAction();
    switch (_dayEvent->Catalog) {
        case ChoiceEventCatalog::Recruit:
            co_await HandleRecruitEvent();
            break;
        case ChoiceEventCatalog::SacrificeRecruit:
            co_await HandleSacrificeRecruitEvent();
            break;
        case ChoiceEventCatalog::Spin:
            co_await HandleSpinEvent();
            break;
        case ChoiceEventCatalog::RiskySpin:
            co_await HandleRiskySpinEvent();
            break;
        case ChoiceEventCatalog::TradeResources:
            co_await HandleTradeResourceEvent();
            break;
        case ChoiceEventCatalog::Discover:
            co_await HandleDiscoverEvent();
            break;
        case ChoiceEventCatalog::EncounterBattle:
            co_await HandleEncounterBattleEvent();
            break;
        case ChoiceEventCatalog::RiskyEncounter:
            co_await HandleRiskyEncounterEvent();
            break;
        case ChoiceEventCatalog::SacrificeLearnSkill:
            co_await HandleSacrificeLearnSkillEvent();
            break;
        // A catalog value without a case runs no action, but the event still goes through
        // EndEvent.
        default:
            break;
    }
    co_await EndEvent();
}

// Passes the action's task straight on. The action brings in the car itself, so no NPC is shown
// here.
engine::Task<void> ChoiceEvent::HandleRecruitEvent() {
    return RecruitAction();
}
engine::Task<void> ChoiceEvent::HandleSacrificeRecruitEvent() {
    return SacrificeRecruitAction();
}

// The spin actions only send the visitor away, so the arrival has to be awaited here first.
engine::Task<void> ChoiceEvent::HandleSpinEvent() {
    co_await ShowChoiceEventNPC();
    co_await SpinAction();
}

engine::Task<void> ChoiceEvent::HandleRiskySpinEvent() {
    co_await ShowChoiceEventNPC();
    co_await RiskySpinAction();
}

// No ShowChoiceEventNPC here: TradeResourceAction awaits it after its greeting line, and a call
// here would bring the visitor in twice.
engine::Task<void> ChoiceEvent::HandleTradeResourceEvent() {
    return TradeResourceAction();
}
engine::Task<void> ChoiceEvent::HandleDiscoverEvent() {
    return DiscoverAction();
}
engine::Task<void> ChoiceEvent::HandleEncounterBattleEvent() {
    return EncounterBattleAction();
}
engine::Task<void> ChoiceEvent::HandleRiskyEncounterEvent() {
    return RiskyEncounterAction();
}

// The NPC must have arrived before the action starts, as with the two spins.
engine::Task<void> ChoiceEvent::HandleSacrificeLearnSkillEvent() {
    co_await ShowChoiceEventNPC();
    co_await SacrificeLearnSkillAction();
}

}  // namespace Vantor
