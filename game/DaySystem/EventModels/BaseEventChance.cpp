// BaseEvent: the chance and trade actions: the chapter's opening line, random events, discoveries,
// trades and the two wheels.
#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Config/ConfigDiscover.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRandomEvent.h"
#include "game/Config/ConfigRiskyWheel.h"
#include "game/Config/ConfigTradeResource.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/DaySystem/EventModels/BaseEvent.h"
#include "game/DaySystem/PayableStat.h"
#include "game/UI/DaySystemUI/UILuckyWheelPopup.h"
#include "game/VantorUtils.h"

namespace Vantor {

namespace {

// Null while there is no valid instance. The validity test has to come before Instance(), and
// callers ask again after each wait instead of keeping the pointer, because the run may have ended
// while a dialog or popup was open.
BattleManager* Battle() {
    return BattleManager::IsInstanceValid() ? BattleManager::Instance() : nullptr;
}

// True only when the manager took the change. A missing manager counts as a refusal too, so
// callers can decide on this one result whether to grant a reward or show a line.
bool Apply(const EventStatRewardModel& stat) {
    BattleManager* battle = Battle();
    if (battle == nullptr) {
        engine::Debug::LogError("No battle manager to apply a stat change");
        return false;
    }
    return battle->UpdateStat(stat);
}

// Does nothing without a battle manager, so the actions can await it as their last step without a
// test of their own.
engine::Task<void> VisitorLeaves() {
    if (BattleManager* battle = Battle()) co_await battle->SetupNPCLeaving();
}

// Empty when the text cannot be read as one stat change. The error is logged here with `where` in
// front, so a caller only has to stop.
std::optional<EventStatRewardModel> StatOf(const std::string& text, const std::string& where) {
    std::optional<EventStatRewardModel> stat = VantorUtils::ConvertStringToEventStatReward(text);
    if (!stat) engine::Debug::LogError(where + ": \"" + text + "\" is not one stat change");
    return stat;
}

}  // namespace

// EventID doubles as the dialog id. The answer to the line is dropped, so neither a choice nor a
// stop changes anything here.
engine::Task<void> BaseEvent::StartChapterAction() {
    // Holds the event until the coroutine ends: members are read after a wait, and they would
    // dangle if the last other owner let go meanwhile.
    auto keep = weak_from_this().lock();
    if (!_dayEvent) co_return;
    co_await ShowLine(_dayEvent->EventID);
}

// Works out the payable changes first, shows them on one line, then applies that same list.
// Without a table row the line still appears, with normal luck and an empty list.
engine::Task<void> BaseEvent::RandomEventAction() {
    auto keep = weak_from_this().lock();
    DaySystemManager* days = _daySystem.Get();
    if (days == nullptr || !_dayEvent) co_return;
    const std::string id = _dayEvent->EventID;
    const ConfigRandomEvent* table = ConfigManager::RandomEvent();
    const ConfigRandomEventRecord* row =
        table ? table->GetRandomEventById(days->CurrentChapter(), id) : nullptr;
    if (row == nullptr)
        engine::Debug::LogError("No ConfigRandomEvent row for \"" + id + "\" in chapter " +
                                std::to_string(days->CurrentChapter()));
    const LuckType luck = row ? VantorUtils::ConvertRandomEventLuckToLuckType(row->Type) : LuckType::Normal;
    // The row's list stays as authored; the line shows, and the run takes, what the run can pay of it
    // (a loss that takes nothing is left out).
    auto changes = std::make_shared<EventStatRewardList>();
    if (row)
        if (const std::shared_ptr<EventStatRewardList> listed = row->StatReward())
            for (const EventStatRewardModel& stat : *listed) {
                EventStatRewardModel payable = PayableStat(stat);
                // Drops an entry only when the row asks for a real change and none of it can be
                // paid. A loss of 5 that PayableStat cuts to nothing is left out, while an entry
                // authored as no change passes the second test and stays.
                if (!IsNoChange(payable) || IsNoChange(stat)) changes->push_back(std::move(payable));
            }
    // The list pointer is copied, not moved, because the list is read again after the line has
    // closed.
    auto line = std::make_shared<DialogModel>(id, _dayEvent->Day, luck, nullptr, changes);
    co_await days->ShowNewDialog(std::move(line));
    // Applied whatever the answer; a run that has stopped meanwhile takes nothing more.
    if (BattleManager* battle = Battle()) battle->UpdateListStat(*changes);
}

// Asks one question, applies the chosen option, then reports it on a second line. Without a row
// the question is still shown, with an empty option list, and nothing is granted. No visitor takes
// part, so there is no leaving step.
engine::Task<void> BaseEvent::DiscoverAction() {
    auto keep = weak_from_this().lock();
    DaySystemManager* days = _daySystem.Get();
    if (days == nullptr || !_dayEvent) co_return;
    const std::string id = _dayEvent->EventID;
    const ConfigDiscover* table = ConfigManager::Discover();
    const ConfigDiscoverRecord* row = table ? table->GetById(id) : nullptr;
    if (row == nullptr) engine::Debug::LogError("No ConfigDiscover row for \"" + id + "\"");
    auto options = std::make_shared<EventStatRewardList>(row ? row->GetDictOption() : EventStatRewardList{});
    auto line = std::make_shared<DialogModel>(id, _dayEvent->Day, LuckType::Normal, options, nullptr);
    const SelectionState answer = co_await days->ShowNewDialog(std::move(line));
    // A stop on the question ends the action before anything is granted.
    if (answer == SelectionState::ForceStop) {
        _forceStopEvent = true;
        co_return;
    }
    if (row == nullptr) co_return;
    // Whatever is neither ForceStop nor SecondOption counts as the first option.
    const bool second = answer == SelectionState::SecondOption;
    const std::optional<EventStatRewardModel> gain =
        StatOf(second ? row->Option2 : row->Option1, "ConfigDiscover " + id);
    if (!gain) co_return;
    // A change the run refuses is not shown as found.
    if (!Apply(*gain)) co_return;
    auto shown = std::make_shared<EventStatRewardList>(1, *gain);
    // Fetched again because the earlier pointer dates from before the wait. The gain is already
    // applied by now and stays so even if the line cannot be shown.
    days = _daySystem.Get();
    if (days == nullptr) co_return;
    // The text receives only the stat type, while the whole change travels in `shown`. The dialog
    // id follows the choice: event "X" uses "X_Reward1" or "X_Reward2".
    std::vector<engine::FormatArg> args{gain->StatType};
    auto result = std::make_shared<DialogModel>(id + (second ? "_Reward2" : "_Reward1"), _dayEvent->Day,
                                                LuckType::Normal, nullptr, std::move(shown), std::move(args));
    co_await days->ShowNewDialog(std::move(result));
}

// Greets, brings in the NPC, makes the offer, settles the trade and sends the visitor off. A
// missing row, an unreadable cell or a refused price skips the result line but still reaches
// VisitorLeaves.
engine::Task<void> BaseEvent::TradeResourceAction() {
    auto keep = weak_from_this().lock();
    if (!_dayEvent) co_return;
    const std::string id = _dayEvent->EventID;
    co_await ShowLine(id + "_Encounter");
    co_await ShowChoiceEventNPC();
    // Fetched only after the greeting and the NPC's arrival, so the pointer does not have to
    // outlive those waits.
    DaySystemManager* days = _daySystem.Get();
    if (days == nullptr) co_return;
    const ConfigTradeResource* table = ConfigManager::TradeResource();
    const ConfigTradeResourceRecord* row = table ? table->GetById(id) : nullptr;
    if (row == nullptr) engine::Debug::LogError("No ConfigTradeResource row for \"" + id + "\"");
    auto options = std::make_shared<EventStatRewardList>(row ? row->GetStatOptions() : EventStatRewardList{});
    auto line = std::make_shared<DialogModel>(id, _dayEvent->Day, LuckType::Normal, options, nullptr);
    const SelectionState answer = co_await days->ShowNewDialog(std::move(line));
    if (answer == SelectionState::ForceStop) {
        _forceStopEvent = true;  // the trader stays
        co_return;
    }
    if (row) {
        const bool second = answer == SelectionState::SecondOption;
        const std::string where = "ConfigTradeResource " + id;
        const std::optional<EventStatRewardModel> cost = StatOf(second ? row->Cost2 : row->Cost1, where);
        const std::optional<EventStatRewardModel> reward =
            StatOf(second ? row->Reward2 : row->Reward1, where);
        // A price the run cannot pay buys nothing and is not spoken of.
        if (cost && reward && Apply(*cost)) {
            auto shown = std::make_shared<EventStatRewardList>(1, *cost);
            // The list opens with the cost; the reward joins it only once the run has accepted it.
            if (Apply(*reward)) shown->push_back(*reward);
            std::vector<engine::FormatArg> args{cost->StatType, reward->StatType};
            days = _daySystem.Get();
            if (days != nullptr) {
                auto result = std::make_shared<DialogModel>(id + (second ? "_Reward2" : "_Reward1"),
                                                            _dayEvent->Day, LuckType::Normal, nullptr,
                                                            std::move(shown), std::move(args));
                co_await days->ShowNewDialog(std::move(result));
            }
        }
    }
    co_await VisitorLeaves();
}

// Expects the NPC to be on the scene already: ChoiceEvent awaits ShowChoiceEventNPC before this.
// SecondOption opens the wheel, and a refusal lets the visitor go without a further line.
engine::Task<void> BaseEvent::SpinAction() {
    auto keep = weak_from_this().lock();
    if (!_dayEvent) co_return;
    const std::string id = _dayEvent->EventID;
    const SelectionState answer = co_await ShowLine(id);
    if (answer == SelectionState::ForceStop) {
        _forceStopEvent = true;
        co_return;
    }
    if (answer == SelectionState::SecondOption) {
        UILuckyWheelPopup::Param param;
        param.SpinEventId = id;
        param.IsRiskySpin = false;
        // The popup is opened by name, so its parameter travels as std::any and can only be read
        // back as exactly UILuckyWheelPopup::Param.
        std::any argument(std::move(param));
        // Waits until the popup is hidden, so the visitor does not leave while the wheel is open.
        co_await Orvik::UIManager::ShowPopupWaitToHide("LuckyWheel", std::move(argument));
    }
    co_await VisitorLeaves();
}

// Differs from SpinAction in its greeting line, the bad luck rate on both lines and a spoken reply
// to a refusal. Only the answer to the second line counts.
engine::Task<void> BaseEvent::RiskySpinAction() {
    auto keep = weak_from_this().lock();
    if (!_dayEvent) co_return;
    const std::string id = _dayEvent->EventID;
    const ConfigRiskyWheel* table = ConfigManager::RiskyWheel();
    // Without the table the rate falls back to 0 and the offer is still made.
    const float badLuckRate = table ? table->GetBadLuckRate(id) : 0.f;
    co_await ShowLine(id + "_Encounter", nullptr, badLuckRate);
    // The offer line carries the rate too: it is the line with the answer buttons.
    const SelectionState answer = co_await ShowLine(id, nullptr, badLuckRate);
    if (answer == SelectionState::ForceStop) {
        _forceStopEvent = true;
        co_return;
    }
    if (answer == SelectionState::SecondOption) {
        UILuckyWheelPopup::Param param;
        param.SpinEventId = id;
        // Both spins open the same popup; this flag and the event id are what tell them apart.
        param.IsRiskySpin = true;
        std::any argument(std::move(param));
        co_await Orvik::UIManager::ShowPopupWaitToHide("LuckyWheel", std::move(argument));
    } else {
        co_await ShowLine(id + "_RefuseRiskySpin");
    }
    co_await VisitorLeaves();
}

}  // namespace Vantor
