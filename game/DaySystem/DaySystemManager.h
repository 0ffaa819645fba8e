// DaySystemManager: one adventure run day by day: the chapter's day plan, the live pity-adjusted odds
// of the event draws, each day's event, the run save at every new day, and the hand-over of lines,
// warnings and buttons to the dialog panel.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/DaySystem/DayEventModel.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class DialogModel;
class IDayEvent;
class StatsManager;
class UIDayProgress;
class UIDialogControllerPanel;
struct ConfigRandomEventRateRecord;
struct ConfigFortuneRateRecord;
struct ConfigChoiceEventRateRecord;
struct ConfigRandomSkillRateRecord;
struct ConfigRandomEventRecord;

class DaySystemManager : public engine::Behaviour {
  public:
    DaySystemManager() = default;
    DaySystemManager(const DaySystemManager&) = default;

    // Scene-set.
    engine::Ref<UIDialogControllerPanel> _dialogController;
    engine::Ref<UIDayProgress> _uiDayProgress;

    // The plan, keyed by day number in ascending order. Entries are shared with the running event.
    using DayPlan = tsl::ordered_map<int32_t, std::shared_ptr<DayEventModel>>;
    const DayPlan& DctDayEvent() const { return _dctDayEvent; }
    int32_t CurrentDay() const { return _currentDay; }
    int32_t CurrentChapter() const { return _currentChapter; }
    IDayEvent* CurrentEvent() const { return _currentEvent.get(); }

    // A new run of the adventure chapter.
    void Init();
    // Resumes the saved run one day before its saved day (so NextDay replays that day), or starts a new
    // run when no run is saved, when the saved run fails PlayerSaveData's check, or when its chapter
    // has no odds records.
    void LoadProgress();
    // Day 0 of the chapter, its plan and its odds tables. Missing records or rows log an error and
    // leave the tables (or the plan) empty; overlapping days keep the first entry, with an error line.
    void SetupNewChapter(int32_t chapter);
    // Starts the next day and completes when its event has ended. Does nothing while the current event
    // runs or after ForceStop. An error in the day's chain is logged and ends the run as a defeat.
    engine::Task<void> NextDay();
    // One write of "SaveData": this day loop's snapshot, the bound stat sheet's and the flag.
    void SaveProgress();
    // Ends the running event: the panel's answer becomes ForceStop (sticky) and the event is marked
    // stopped. The run starts no further day until the next Init or LoadProgress.
    void ForceStop();
    bool IsStopped() const { return _isStopped; }

    // Lines are shown one at a time in the order they were asked for, each with its own answer; a line
    // asked for while another waits for its answer waits its turn.
    engine::Task<SelectionState> ShowNewDialog(std::shared_ptr<DialogModel> dialog);
    engine::Task<void> ShowWarning(std::string animName);
    void ShowNextDayButton();
    engine::Task<SelectionState> StartSurvivorAction();
    std::shared_ptr<DayEventModel> GetDayEventInfo(int32_t day) const;

    // Event draws with their pity steps.
    std::string GetEventID(EventType eventType);
    RandomEventType RandomAnEventType();
    RandomEventLuckType RandomFortuneEvent();
    RandomEventLuckType RandomBadLuckEvent();
    const ConfigRandomEventRecord* GetDetailRandomEvent(RandomEventLuckType detailType) const;
    std::string RandomBattleEvent() const;
    ChoiceEventLuckType RandomChoiceEventType();
    ChoiceEventCatalog GetCatalogChoiceEvent(ChoiceEventLuckType type);
    std::string RandomChoiceEventId(ChoiceEventCatalog catalog) const;
    EventBuffRarity GetRandomRaritySkill();

    // Live weights, in draw order.
    const tsl::ordered_map<RandomEventType, float>& DctRandomEventRate() const { return _dctRandomEventRate; }
    const tsl::ordered_map<RandomEventLuckType, float>& DctFortuneRate() const { return _dctFortuneRate; }
    const tsl::ordered_map<ChoiceEventLuckType, float>& DctChoiceEventRate() const {
        return _dctChoiceEventRate;
    }
    const std::vector<ChoiceEventCatalog>& PoolChoiceEventAppeared() const {
        return _poolChoiceEventAppeared;
    }
    const tsl::ordered_map<EventBuffRarity, float>& DctRandomSkillRate() const { return _dctRandomSkillRate; }

  private:
    // Reads the chapter's odds records; false, with an error line, when one is missing.
    bool ReadRecords(int32_t chapter);
    void BuildPlan(int32_t chapter);
    void AddPlanDay(int32_t day, EventType type, bool isShow, bool isNail);
    void SetupViews();
    // The stat sheet bound to the battle, or null.
    const StatsManager* BoundSheet() const;
    // The end of a run whose day failed: the visible battle popup's defeat.
    void DefeatAfterError(const std::string& what);

    int32_t _currentDay = 0;
    int32_t _currentChapter = 0;
    DayPlan _dctDayEvent;
    tsl::ordered_map<RandomEventType, float> _dctRandomEventRate;
    const ConfigRandomEventRateRecord* _recordRandomEventRate = nullptr;
    tsl::ordered_map<RandomEventLuckType, float> _dctFortuneRate;
    const ConfigFortuneRateRecord* _recordFortuneRate = nullptr;
    tsl::ordered_map<ChoiceEventLuckType, float> _dctChoiceEventRate;
    const ConfigChoiceEventRateRecord* _recordChoiceEventRate = nullptr;
    std::vector<ChoiceEventCatalog> _poolChoiceEventAppeared;
    tsl::ordered_map<EventBuffRarity, float> _dctRandomSkillRate;
    const ConfigRandomSkillRateRecord* _recordRandomSkillRate = nullptr;
    std::shared_ptr<IDayEvent> _currentEvent;
    bool _isStopped = false;
    // Lines waiting for their turn on the panel, the one shown first; each entry is its caller's token.
    std::deque<std::shared_ptr<int>> _dialogQueue;
};

}  // namespace Vantor
