// UIDayProgress: the day strip at the top of the battle screen: the chapter's shown days as checkpoints
// with their event icons, the current stretch, and the next milestone (nail) day.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor {

class DaySystemManager;

class UIDayProgress : public engine::Behaviour {
  public:
    UIDayProgress() = default;
    UIDayProgress(const UIDayProgress&) = default;

    engine::Ref<DaySystemManager> _daySystem;

    // Builds the strip for the plan and the current day (a resumed run is brought up to date).
    void Setup();
    // Advances the strip after the day number rose.
    void OnNextDay();
};

}  // namespace Vantor
