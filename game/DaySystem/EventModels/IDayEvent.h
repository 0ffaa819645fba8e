// IDayEvent: a day's event as the day loop drives it.
#pragma once

#include <memory>

#include "engine/task/Task.h"
#include "game/DaySystem/DayEventModel.h"

namespace Vantor {

class DaySystemManager;

class IDayEvent {
  public:
    virtual ~IDayEvent() = default;

    // The day's plan entry, shared with the manager's plan (what the event writes goes into the save).
    virtual const std::shared_ptr<DayEventModel>& DayEvent() const = 0;
    virtual DaySystemManager* DaySystem() const = 0;
    // True once the end step has marked the event ended.
    virtual bool IsEnd() const = 0;
    virtual bool ForceStopEvent() const = 0;
    virtual void SetForceStopEvent(bool value) = 0;

    // Throws std::invalid_argument naming "day" or "daySystem" when one is missing.
    virtual void InitEvent(std::shared_ptr<DayEventModel> day, DaySystemManager* daySystem) = 0;
    // Plays the whole event, its end step included.
    virtual engine::Task<void> StartAction() = 0;
    // Brings in the choice event's visitor.
    virtual engine::Task<void> ShowChoiceEventNPC() = 0;
};

}  // namespace Vantor
