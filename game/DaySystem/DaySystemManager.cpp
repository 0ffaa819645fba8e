// DaySystemManager: the chapter's plan, the day loop, the run save and the hand-over to the dialog panel.
#include "game/DaySystem/DaySystemManager.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"
#include "engine/task/Waits.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigChapterDay.h"
#include "game/Config/ConfigChoiceEventRate.h"
#include "game/Config/ConfigFortuneRate.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRandomEventRate.h"
#include "game/Config/ConfigRandomSkillRate.h"
#include "game/DaySystem/DialogModel.h"
#include "game/DaySystem/EventModels/DayEventFactory.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Battle/UIBattlePopup.h"
#include "game/UI/DaySystemUI/UIDayProgress.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "game/VantorUtils.h"

namespace Vantor {
namespace {

// Gives a line's place in the queue up however its caller ends (answered, failed, or destroyed).
struct DialogTurn {
    // The queue is a member of the manager, so this reference tells the destructor whether the
    // pointer below still leads anywhere.
    engine::Ref<DaySystemManager> owner;
    std::deque<std::shared_ptr<int>>* queue;
    // Compared by address, not by the int inside: each ShowNewDialog call makes its own, so two
    // tokens holding 0 still differ.
    std::shared_ptr<int> token;
    ~DialogTurn() {
        if (!owner) return;
        // Searches the whole queue and accepts a miss. A caller destroyed while waiting leaves
        // from the middle, and SetupViews may already have emptied the queue, so popping the front
        // could take another caller's turn.
        auto it = std::find(queue->begin(), queue->end(), token);
        if (it != queue->end()) queue->erase(it);
    }
};

}  // namespace

// ---- set-up ----

bool DaySystemManager::ReadRecords(int32_t chapter) {
    // Looks up all four records before judging, so one error line names every missing table. The
    // members are replaced even when the result is false; after such a failure LoadProgress goes
    // through Init, which reads them again for its own chapter.
    const ConfigRandomEventRate* random = ConfigManager::RandomEventRate();
    const ConfigFortuneRate* fortune = ConfigManager::FortuneRate();
    const ConfigChoiceEventRate* choice = ConfigManager::ChoiceEventRate();
    const ConfigRandomSkillRate* skill = ConfigManager::RandomSkillRate();
    _recordRandomEventRate = random ? random->GetByChapter(chapter) : nullptr;
    _recordFortuneRate = fortune ? fortune->GetByChapter(chapter) : nullptr;
    _recordChoiceEventRate = choice ? choice->GetByChapter(chapter) : nullptr;
    _recordRandomSkillRate = skill ? skill->GetByChapter(chapter) : nullptr;
    std::string missing;
    if (!_recordRandomEventRate) missing += " ConfigRandomEventRate";
    if (!_recordFortuneRate) missing += " ConfigFortuneRate";
    if (!_recordChoiceEventRate) missing += " ConfigChoiceEventRate";
    if (!_recordRandomSkillRate) missing += " ConfigRandomSkillRate";
    if (missing.empty()) return true;
    engine::Debug::LogError("Chapter " + std::to_string(chapter) + " has no record in" + missing);
    return false;
}

void DaySystemManager::SetupNewChapter(int32_t chapter) {
    _currentDay = 0;
    _currentChapter = chapter;
    // A false result does not stop the set-up: each missing record gives an empty table below, and
    // the draws test the record pointer before they move any weight.
    ReadRecords(chapter);
    // The live tables are copies. Draws shift their weights, while the records keep the starting
    // values that a reset goes back to.
    _dctRandomEventRate = _recordRandomEventRate ? _recordRandomEventRate->GetDictRate()
                                                 : tsl::ordered_map<RandomEventType, float>{};
    _dctFortuneRate = _recordFortuneRate ? _recordFortuneRate->GetDictRate()
                                         : tsl::ordered_map<RandomEventLuckType, float>{};
    _dctChoiceEventRate = _recordChoiceEventRate ? _recordChoiceEventRate->GetDictRate()
                                                 : tsl::ordered_map<ChoiceEventLuckType, float>{};
    // Appearances count per run; kept over, they would bar catalogs without Loop that only an
    // earlier run had shown.
    _poolChoiceEventAppeared.clear();
    _dctRandomSkillRate = _recordRandomSkillRate ? _recordRandomSkillRate->GetDictRate()
                                                 : tsl::ordered_map<EventBuffRarity, float>{};
    _dctDayEvent.clear();
    BuildPlan(chapter);
}

void DaySystemManager::AddPlanDay(int32_t day, EventType type, bool isShow, bool isNail) {
    if (_dctDayEvent.find(day) != _dctDayEvent.end()) {
        engine::Debug::LogError("Chapter " + std::to_string(_currentChapter) + " plans day " +
                                std::to_string(day) + " twice; the first entry is kept");
        return;
    }
    // EventID stays empty here, which is how NextDay knows that the day still has to be drawn.
    auto entry = std::make_shared<DayEventModel>();
    entry->Day = day;
    entry->EventType = type;
    entry->IsShow = isShow;
    entry->IsNail = isNail;
    _dctDayEvent.emplace(day, std::move(entry));
}

void DaySystemManager::BuildPlan(int32_t chapter) {
    const ConfigChapterDay* table = ConfigManager::ChapterDay();
    const ConfigChapterDay::RecordList* rows = table ? table->GetListDays(chapter) : nullptr;
    if (rows == nullptr) {
        engine::Debug::LogError("Chapter " + std::to_string(chapter) + " has no ConfigChapterDay rows");
        return;
    }
    const ConfigChapterDayRecord* previous = nullptr;
    for (const ConfigChapterDayRecord* row : *rows) {
        // Days between two rows become random events that are not shown on the strip: after a row
        // ending on day 3, a row starting on day 6 fills days 4 and 5. Days before the first row
        // get no entry.
        if (previous)
            for (int32_t d = previous->DayMax + 1; d < row->DayMin; ++d)
                AddPlanDay(d, EventType::RandomEvent, false, false);
        previous = row;
        // A row whose DayMax lies below its DayMin closes the plan, after the gap before it has
        // been filled. With the previous row ending on 7, a row with DayMin 10 and DayMax 0 adds
        // random days 8 and 9, and nothing from day 10 on.
        if (row->DayMax < row->DayMin) break;
        const std::vector<EventType>& events = row->ListEvents();
        if (row->DayMin == row->DayMax) {
            if (events.empty()) {
                engine::Debug::LogError("Chapter " + std::to_string(chapter) + " day " +
                                        std::to_string(row->DayMin) +
                                        " lists no event; it is a random event");
                AddPlanDay(row->DayMin, EventType::RandomEvent, false, false);
            } else {
                // A single day can hold one event, so further events listed in the row are not
                // used.
                AddPlanDay(row->DayMin, events.front(), row->IsShow, row->IsNail);
            }
            continue;
        }
        std::vector<int32_t> days;
        for (int32_t d = row->DayMin; d <= row->DayMax; ++d) days.push_back(d);
        std::vector<int32_t> picked =
            VantorUtils::GetListRandomDistinctValueInList(days, static_cast<int>(events.size()));
        // Event k lands on picked day k, so sorting the days keeps the events in list order. For
        // days 4 to 8 with two events and the picks 7 and 5, the sorted row puts the first event
        // on day 5 and the second on 7; unsorted, the first falls on 7.
        if (row->IsSort) std::sort(picked.begin(), picked.end());
        // Goes through the days, not the picks, because the ordered map iterates in insertion
        // order and the plan should run by day.
        for (int32_t d : days) {
            auto at = std::find(picked.begin(), picked.end(), d);
            if (at == picked.end()) {
                AddPlanDay(d, EventType::RandomEvent, false, false);
            } else {
                const size_t k = static_cast<size_t>(at - picked.begin());
                AddPlanDay(d, events[k], row->IsShow, row->IsNail);
            }
        }
    }
}

void DaySystemManager::SetupViews() {
    // Callers still waiting in ShowNewDialog no longer find their token and end as ForceStop on
    // their next check.
    _dialogQueue.clear();
    if (UIDayProgress* progress = _uiDayProgress.Get()) progress->Setup();
    if (UIDialogControllerPanel* panel = _dialogController.Get()) panel->Init();
}

void DaySystemManager::Init() {
    int32_t chapter = 1;
    if (PlayerDataManager* data = PlayerDataManager::GetReady())
        chapter = data->MilestoneReward->GetAdventureChapter();
    else
        engine::Debug::LogError("A new run before the player's stores are ready starts chapter 1");
    // An unfinished event left from the previous run would make NextDay return at once.
    _currentEvent.reset();
    _isStopped = false;
    SetupNewChapter(chapter);
    SetupViews();
}

void DaySystemManager::LoadProgress() {
    PlayerDataManager* data = PlayerDataManager::GetReady();
    if (data == nullptr) {
        Init();
        return;
    }
    std::shared_ptr<DaySystemSaveModel> saved = data->SaveData->GetDayProgressData();
    // Each failed check drops the save and leads to a new run. ReadRecords comes last because it
    // also replaces the record members; when it succeeds they already fit the saved chapter, which
    // the draws need for steps and resets, as the save holds only the live weights.
    if (saved && !data->SaveData->IsSavedRunValid()) saved = nullptr;
    if (saved && !ReadRecords(saved->CurrentChapter)) saved = nullptr;
    if (!saved) {
        Init();
        return;
    }
    _currentEvent.reset();
    _isStopped = false;
    _currentChapter = saved->CurrentChapter;
    // A run saved on day 5 resumes at 4, and NextDay then raises it to 5. That day's entry already
    // carries its drawn id, so the draw is not repeated and the weights do not step twice.
    _currentDay = saved->CurrentDay - 1;
    _dctDayEvent.clear();
    // Copies each entry, so that changes made while playing do not reach into the loaded save
    // model.
    for (const auto& [day, entry] : saved->DctDayEvent)
        _dctDayEvent.emplace(day, std::make_shared<DayEventModel>(entry));
    _dctRandomEventRate = saved->DctRandomEventRate;
    _dctFortuneRate = saved->DctFortuneRate;
    _dctChoiceEventRate = saved->DctChoiceEventRate;
    _poolChoiceEventAppeared = saved->PoolChoiceEventAppeared;
    _dctRandomSkillRate = saved->DctRandomSkillRate;
    SetupViews();
}

// ---- the day loop ----

const StatsManager* DaySystemManager::BoundSheet() const {
    // Tests for the instance before asking for it. The result is a plain pointer without
    // ownership, meant for use within the calling method and not for keeping.
    BattleManager* battle = BattleManager::IsInstanceValid() ? BattleManager::Instance() : nullptr;
    return battle ? battle->GetStatsManager().get() : nullptr;
}

engine::Task<void> DaySystemManager::NextDay() {
    if (_isStopped) co_return;
    // Guards against a second call while a day is running, which would skip a day and replace the
    // running event.
    if (_currentEvent && !_currentEvent->IsEnd()) co_return;
    ++_currentDay;
    if (UIDayProgress* progress = _uiDayProgress.Get()) progress->OnNextDay();
    const std::shared_ptr<DayEventModel> entry = GetDayEventInfo(_currentDay);
    // Past the last planned day the counter and the strip have moved on, but no event starts and
    // nothing is saved.
    if (!entry) co_return;

    // The event may run for a long time and the manager can be destroyed meanwhile; this reference
    // is checked before members are touched again.
    const engine::Ref<DaySystemManager> self(this);
    std::string failure;
    try {
        std::shared_ptr<BaseEvent> event = DayEventFactory::CreateEvent(entry->EventType);
        // The local pointer keeps the event alive through the await even if Init resets the
        // member. The member is set before the event starts so that ForceStop can reach it.
        _currentEvent = event;
        if (entry->EventID.empty()) entry->EventID = GetEventID(entry->EventType);
        event->InitEvent(entry, this);
        // GetEventID returns an empty id for choice days, so they are drawn here: luck, then
        // catalog, then id. The entry is the one already handed to InitEvent, which therefore runs
        // before a fresh choice day has its id, but after it on a replayed day.
        if (entry->EventType == EventType::ChoiceEvent && entry->EventID.empty()) {
            const ChoiceEventLuckType luck = RandomChoiceEventType();
            const ChoiceEventCatalog catalog = GetCatalogChoiceEvent(luck);
            entry->EventID = RandomChoiceEventId(catalog);
            entry->Catalog = catalog;
        }
        // Saved after the draws and before the event starts, so a run left in the middle of a day
        // comes back to the same event with the same odds.
        SaveProgress();
        co_await event->StartAction();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (failure.empty() || !self) co_return;
    engine::Debug::LogError("Day " + std::to_string(_currentDay) + " of chapter " +
                            std::to_string(_currentChapter) + " failed: " + failure);
    DefeatAfterError(failure);
}

// The message is not used here, as NextDay has already logged it.
void DaySystemManager::DefeatAfterError(const std::string&) {
    if (UIBattlePopup* popup = Orvik::UIManager::GetVisiblePopup<UIBattlePopup>()) {
        popup->Defeat();
        return;
    }
    // Without the battle screen the day still ends for good.
    ForceStop();
}

void DaySystemManager::SaveProgress() {
    PlayerDataManager* data = PlayerDataManager::GetReady();
    if (data == nullptr) {
        engine::Debug::LogError("The run is not saved: the player's stores are not ready");
        return;
    }
    auto days = std::make_shared<DaySystemSaveModel>();
    days->CurrentDay = _currentDay;
    days->CurrentChapter = _currentChapter;
    // Stores the entries by value, so the snapshot stays as it is when the running event changes
    // its shared entry.
    for (const auto& [day, entry] : _dctDayEvent) days->DctDayEvent.emplace(day, *entry);
    days->DctRandomEventRate = _dctRandomEventRate;
    days->DctFortuneRate = _dctFortuneRate;
    days->DctChoiceEventRate = _dctChoiceEventRate;
    days->PoolChoiceEventAppeared = _poolChoiceEventAppeared;
    days->DctRandomSkillRate = _dctRandomSkillRate;
    // A missing sheet does not hold back the save: the day part is written with a null sheet
    // model.
    const StatsManager* sheet = BoundSheet();
    if (sheet == nullptr)
        engine::Debug::LogError("The run's save holds no stat sheet: none is bound to the battle");
    data->SaveData->SaveRunProgress(std::move(days), sheet ? sheet->GetSaveModel() : nullptr);
}

void DaySystemManager::ForceStop() {
    // Set first, so that a NextDay call made while the panel or the event is being stopped already
    // returns at once.
    _isStopped = true;
    if (UIDialogControllerPanel* panel = _dialogController.Get()) panel->ForceStop();
    if (_currentEvent) _currentEvent->SetForceStopEvent(true);
}

// ---- the dialog panel ----

engine::Task<SelectionState> DaySystemManager::ShowNewDialog(std::shared_ptr<DialogModel> dialog) {
    const engine::Ref<DaySystemManager> self(this);
    // Built before the token is queued, so every way out of this coroutine, including its
    // destruction while suspended, gives the place up.
    DialogTurn turn{self, &_dialogQueue, std::make_shared<int>(0)};
    _dialogQueue.push_back(turn.token);
    for (;;) {
        // A new run drops the lines still waiting for their turn: they end as stopped.
        if (!self || std::find(_dialogQueue.begin(), _dialogQueue.end(), turn.token) == _dialogQueue.end())
            co_return SelectionState::ForceStop;
        // Only the front token may use the panel. It stays at the front until the answer has
        // arrived, which holds the later lines back.
        if (_dialogQueue.front() == turn.token) break;
        co_await engine::NextFrame();
    }
    // Looked up after the wait, since the panel reference may have changed or died while other
    // lines were shown.
    UIDialogControllerPanel* panel = _dialogController.Get();
    if (panel == nullptr || !dialog) {
        engine::Debug::LogError("A dialog line without a dialog panel or a line");
        co_return SelectionState::Waiting;
    }
    const SelectionState answer = co_await panel->PushADialog(std::move(dialog));
    co_return answer;
}

engine::Task<void> DaySystemManager::ShowWarning(std::string animName) {
    // Does not go through the dialog queue, and completes straight away without a panel.
    if (UIDialogControllerPanel* panel = _dialogController.Get())
        co_await panel->ShowWarning(std::move(animName));
}

void DaySystemManager::ShowNextDayButton() {
    if (UIDialogControllerPanel* panel = _dialogController.Get()) panel->ShowNextDayButton();
}

engine::Task<SelectionState> DaySystemManager::StartSurvivorAction() {
    UIDialogControllerPanel* panel = _dialogController.Get();
    if (panel == nullptr) co_return SelectionState::Waiting;
    // The button has to be up before the wait for its answer begins. This wait does not take a
    // place in the dialog queue.
    panel->ShowConfirmButton("Continue");
    const SelectionState answer = co_await panel->ListenSelectOption(true);
    co_return answer;
}

std::shared_ptr<DayEventModel> DaySystemManager::GetDayEventInfo(int32_t day) const {
    // Hands out the plan's own entry, not a copy: what a caller changes in it goes into the next
    // save.
    auto it = _dctDayEvent.find(day);
    return it == _dctDayEvent.end() ? nullptr : it->second;
}

}  // namespace Vantor
