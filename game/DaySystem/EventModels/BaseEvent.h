// BaseEvent: the lifecycle every day event shares (set-up, state checks, the end step with the chapter's
// end) and the actions the kinds await.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/DaySystem/EventModels/IDayEvent.h"
#include "game/DaySystem/EventStatRewardModel.h"

namespace Vantor {

// Owned by the day loop through a shared pointer; a running StartAction keeps its event alive.
// Main thread only.
class BaseEvent : public IDayEvent, public std::enable_shared_from_this<BaseEvent> {
  public:
    const std::shared_ptr<DayEventModel>& DayEvent() const override { return _dayEvent; }
    DaySystemManager* DaySystem() const override;
    bool IsEnd() const override { return _isEnd; }
    bool IsExecuting() const { return _isExecuting; }
    bool ForceStopEvent() const override { return _forceStopEvent; }
    void SetForceStopEvent(bool value) override { _forceStopEvent = value; }
    // The kind's class name, as the state errors give it.
    const std::string& KindName() const { return _kindName; }

    void InitEvent(std::shared_ptr<DayEventModel> day, DaySystemManager* daySystem) override;
    engine::Task<void> ShowChoiceEventNPC() override;

    // The actions. Until each is built, it shows the event's opening line and returns; a ForceStop
    // answer sets ForceStopEvent.
    virtual engine::Task<void> SurvivorAction();
    virtual engine::Task<void> RandomEventAction();
    virtual engine::Task<void> StartChapterAction();
    virtual engine::Task<void> BattleAction(bool isHardRateBattle);
    virtual engine::Task<void> StartBattleAction(bool isHardRateBattle);
    virtual engine::Task<void> StartEliteBattleAction(bool isHardRateBattle);
    virtual engine::Task<void> StartBossBattleAction(bool isHardRateBattle);
    virtual engine::Task<void> UpgradeBunkerAction();
    virtual engine::Task<void> UpgradeShelterAction();
    virtual engine::Task<void> RecruitAction();
    virtual engine::Task<void> SacrificeRecruitAction();
    virtual engine::Task<void> SacrificeLearnSkillAction();
    virtual engine::Task<void> SpinAction();
    virtual engine::Task<void> RiskySpinAction();
    virtual engine::Task<void> TradeResourceAction();
    virtual engine::Task<void> DiscoverAction();
    virtual engine::Task<void> EncounterBattleAction();
    virtual engine::Task<void> RiskyEncounterAction();
    virtual engine::Task<void> RepairShelterAction();

    // The end step: the daily food step, ended, then (unless stopped) the next-day button and, on the
    // chapter's last day, the milestone, the day's rewards and "BattleWin". A second call does nothing.
    engine::Task<void> EndEvent();
    // Throws std::logic_error "Cannot perform action - <kind> is already ended" (or "... is already
    // executing").
    void ValidateEventState() const;

  protected:
    explicit BaseEvent(std::string kindName) : _kindName(std::move(kindName)) {}

    // The first steps of every StartAction: ValidateEventState, then executing. Gives the owner's
    // pointer (null for an event not held by one), which the running action keeps.
    std::shared_ptr<BaseEvent> BeginAction();
    // The opening line of the event: its id as the dialog id, its day, the given luck; `options` for a
    // line that offers two stat options.
    engine::Task<void> ShowOpeningLine(LuckType luck, std::shared_ptr<EventStatRewardList> options = nullptr);
    // The option line of a paid visit with its two prices, the chosen one charged. True: paid and its
    // cost line shown; false: refused ("NotEnoughFood" shown); empty: the visit ends (a stop, or no
    // price for the answer). A stop at the cost line counts only with `stopAtCostLine`.
    engine::Task<std::optional<bool>> PayChosenCost(const std::string& costLine1,
                                                    const std::string& costLine2,
                                                    std::optional<EventStatRewardModel> cost1,
                                                    std::optional<EventStatRewardModel> cost2,
                                                    bool stopAtCostLine);
    // One line of this day (Normal luck) with its rewards shown; ForceStop without a day loop.
    engine::Task<SelectionState> ShowLine(std::string dialogId,
                                          std::shared_ptr<EventStatRewardList> rewards = nullptr,
                                          float riskyRate = 0);

    std::shared_ptr<DayEventModel> _dayEvent;
    engine::Ref<DaySystemManager> _daySystem;
    bool _isEnd = false;
    bool _isExecuting = false;
    bool _forceStopEvent = false;

  private:
    // The chapter's end, when this is the day of the last row's DayMax.
    void EndChapterIfLastDay();

    std::string _kindName;
};

}  // namespace Vantor
