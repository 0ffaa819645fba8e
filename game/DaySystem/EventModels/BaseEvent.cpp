// BaseEvent: a day event's lifecycle, its end step with the chapter's end, and the actions' opening lines.
#include "game/DaySystem/EventModels/BaseEvent.h"

#include <stdexcept>

#include "engine/platform/Log.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Config/ConfigBattleReward.h"
#include "game/Config/ConfigChapterDay.h"
#include "game/Config/ConfigDiscover.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRandomEvent.h"
#include "game/Config/ConfigSacrificeLearnSkill.h"
#include "game/Config/ConfigTradeResource.h"
#include "game/Config/ConfigUpgradeShelter.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Battle/UIBattleWinPopup.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Carries a day event from set-up to its end. InitEvent has to come first, since BeginAction
// refuses an event without a day. BeginAction marks the event as executing and returns the pointer
// that keeps it alive, the kind then awaits its actions, and EndEvent closes the day and settles
// the chapter on its last one. The executing, ended and force-stop flags carry the state between
// these steps.
DaySystemManager* BaseEvent::DaySystem() const {
    return _daySystem.Get();
}

void BaseEvent::InitEvent(std::shared_ptr<DayEventModel> day, DaySystemManager* daySystem) {
    // Both arguments are checked before a field is written, so a refused call leaves the event as
    // it was.
    if (!day) throw std::invalid_argument("Value cannot be null. (Parameter 'day')");
    if (daySystem == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'daySystem')");
    _dayEvent = std::move(day);
    _daySystem = daySystem;
    _isEnd = false;
    _isExecuting = false;
}

void BaseEvent::ValidateEventState() const {
    if (_isEnd) throw std::logic_error("Cannot perform action - " + _kindName + " is already ended");
    if (_isExecuting)
        throw std::logic_error("Cannot perform action - " + _kindName + " is already executing");
}

std::shared_ptr<BaseEvent> BaseEvent::BeginAction() {
    ValidateEventState();
    // Tested before the flag below is set, so this failure doesn't leave the event marked as
    // executing.
    if (!_dayEvent)
        throw std::logic_error("Cannot perform action - " + _kindName + " has no day (InitEvent first)");
    _isExecuting = true;
    // Locking the weak pointer gives null for an event without a shared owner, where
    // shared_from_this would throw.
    return weak_from_this().lock();
}

engine::Task<void> BaseEvent::ShowOpeningLine(LuckType luck, std::shared_ptr<EventStatRewardList> options) {
    DaySystemManager* days = _daySystem.Get();
    if (days == nullptr || !_dayEvent) co_return;
    auto line =
        std::make_shared<DialogModel>(_dayEvent->EventID, _dayEvent->Day, luck, std::move(options), nullptr);
    const SelectionState answer = co_await days->ShowNewDialog(std::move(line));
    if (answer == SelectionState::ForceStop) _forceStopEvent = true;
}

// ---- actions ----

// ---- the end step ----

engine::Task<void> BaseEvent::EndEvent() {
    if (_isEnd) co_return;
    // Comes before the stop flag is read, because the food step can itself set it.
    co_await SurvivorAction();
    _isEnd = true;
    _isExecuting = false;
    if (_forceStopEvent) co_return;
    DaySystemManager* days = _daySystem.Get();
    if (days == nullptr) co_return;
    days->ShowNextDayButton();
    EndChapterIfLastDay();
}

void BaseEvent::EndChapterIfLastDay() {
    DaySystemManager* days = _daySystem.Get();
    const int32_t chapter = days->CurrentChapter();
    const ConfigChapterDay* plan = ConfigManager::ChapterDay();
    const ConfigChapterDay::RecordList* rows = plan ? plan->GetListDays(chapter) : nullptr;
    if (rows == nullptr || rows->empty()) {
        engine::Debug::LogError("No ConfigChapterDay rows for chapter " + std::to_string(chapter));
        return;
    }
    // The last row's DayMax is the chapter's length: with a DayMax of 60, day 59 returns here and
    // day 60 goes on.
    if (rows->back()->DayMax != _dayEvent->Day) return;

    const int32_t day = days->CurrentDay();
    PlayerDataManager* data = PlayerDataManager::GetReady();
    if (data == nullptr) {
        engine::Debug::LogError("The chapter's end needs the player's stores");
        return;
    }
    // Updated before LongestDay is read further down, so the popup's figure can already take this
    // day into account.
    data->MilestoneReward->Update(chapter, day);
    // A finished run can never be continued or settled again: the flag goes before the rewards.
    data->SaveData->SetUseSaveData(false);
    UIBattleWinPopup::Param param;
    param.Chapter = chapter;
    param.DayWin = day;
    const ConfigBattleReward* rewards = ConfigManager::BattleReward();
    // Without a reward row the popup still opens, with its reward list left as Param makes it.
    if (const ConfigBattleRewardRecord* row =
            rewards ? rewards->GetRecordByDayAndChapter(chapter, day) : nullptr)
        param.ListReward = data->AddListItem(
            VantorUtils::ParseStringToListItemInfo(row->GetListStringReward()), SourceReason::BattleReward);
    param.LongestDay = data->MilestoneReward->GetAdventureDayOfChapter(chapter);
    Orvik::UIManager::ShowPopup("BattleWin", std::move(param));
}

}  // namespace Vantor
