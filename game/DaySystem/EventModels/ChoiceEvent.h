// ChoiceEvent: a choice day, which plays the kind of choice event drawn into its plan entry's Catalog.
#pragma once

#include "game/DaySystem/EventModels/BaseEvent.h"

namespace Vantor {

class ChoiceEvent final : public BaseEvent {
  public:
    ChoiceEvent() : BaseEvent("ChoiceEvent") {}
    // Validates, marks executing, awaits the catalog's handler (none for None or an unknown value),
    // then the end step.
    engine::Task<void> StartAction() override;

    engine::Task<void> HandleRecruitEvent();
    engine::Task<void> HandleSacrificeRecruitEvent();
    engine::Task<void> HandleSpinEvent();       // the visitor first
    engine::Task<void> HandleRiskySpinEvent();  // the visitor first
    engine::Task<void> HandleTradeResourceEvent();
    engine::Task<void> HandleDiscoverEvent();
    engine::Task<void> HandleEncounterBattleEvent();
    engine::Task<void> HandleRiskyEncounterEvent();
    engine::Task<void> HandleSacrificeLearnSkillEvent();  // the visitor first
};

}  // namespace Vantor
