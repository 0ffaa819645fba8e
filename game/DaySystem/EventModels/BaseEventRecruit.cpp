// BaseEvent: the recruit actions: a visitor drives in and offers a survivor for one price, or for a
// choice of two; a full shelter gets the row's other reward instead.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRecruit.h"
#include "game/Config/ConfigSacrificeRecruit.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/DaySystem/EventModels/BaseEvent.h"
#include "game/UI/DaySystemUI/UIRecruitPopup.h"
#include "game/VantorUtils.h"

namespace Vantor {

namespace {

// What one recruit visit found before its offer.
struct Offer {
    // The survivors not recruited yet, in table order.
    std::vector<SurvivorId> candidates;
    // No room for one more: the limit is reached, or every survivor place of the field is taken.
    bool full = false;
};

// Reads the sheet and the field as they are now and contains no wait, so the reference to the
// recruited list stays good throughout. Call it after the opening line, so the offer matches the
// state at that moment.
Offer FindOffer(const StatsManager& sheet) {
    Offer offer;
    const std::vector<SurvivorId>& recruited = sheet.LstSurvivor();
    // A row is kept only if its id is neither recruited nor listed already, so an id repeated in
    // the table does not get a double chance in the random pick.
    if (const ConfigSurvivor* table = ConfigManager::Survivor())
        for (const ConfigSurvivorRecord& row : table->Records())
            if (std::find(recruited.begin(), recruited.end(), row.Id) == recruited.end() &&
                std::find(offer.candidates.begin(), offer.candidates.end(), row.Id) == offer.candidates.end())
                offer.candidates.push_back(row.Id);
    // No manager, or a field without places, gives 0, which switches the place test off and leaves
    // the limit to decide. With 4 places, 3 recruits still leave room and 4 make the shelter full.
    const BattleManager* battle = BattleManager::Instance();
    const size_t places = battle ? battle->LstSurvivorLocation().size() : 0;
    offer.full = sheet.IsSurvivorReachLimit() || (places > 0 && recruited.size() >= places);
    return offer;
}

// Empty when the cell does not hold exactly one stat; the log names the event and the column, so
// the caller only chooses how to go on.
std::optional<EventStatRewardModel> Convert(const std::string& cell, const std::string& id,
                                            const char* column) {
    std::optional<EventStatRewardModel> stat = VantorUtils::ConvertStringToEventStatReward(cell);
    if (!stat)
        engine::Debug::LogError("\"" + id + "\" has no single stat in " + column + ": \"" + cell + "\"");
    return stat;
}

// False both when the manager is missing and when it refuses the change; in either case the caller
// must not treat the price as paid.
bool Apply(const EventStatRewardModel& stat) {
    BattleManager* battle = BattleManager::Instance();
    return battle && battle->UpdateStat(stat);
}

// Shared ownership keeps the sheet alive through the waits of an action, even if the manager goes
// away meanwhile.
std::shared_ptr<StatsManager> Sheet() {
    BattleManager* battle = BattleManager::Instance();
    return battle ? battle->GetStatsManager() : nullptr;
}

engine::Task<void> CarDrivesIn() {
    if (BattleManager* battle = BattleManager::Instance()) co_await battle->SetupNPCAppear(NPCId::Car);
}

engine::Task<void> CarLeaves() {
    if (BattleManager* battle = BattleManager::Instance()) co_await battle->SetupNPCLeaving();
}

// A line of the day naming the survivor in its text, with `shown` as its rewards.
engine::Task<SelectionState> ShowSurvivorLine(DaySystemManager* days, int32_t day, std::string dialogId,
                                              SurvivorId survivor,
                                              std::shared_ptr<EventStatRewardList> shown) {
    // A missing day system reads as a stop, which the callers turn into _forceStopEvent.
    if (days == nullptr) co_return SelectionState::ForceStop;
    const std::vector<engine::FormatArg> args{engine::FormatArg(engine::EnumName(survivor))};
    auto line = std::make_shared<DialogModel>(std::move(dialogId), day, LuckType::Normal, nullptr,
                                              std::move(shown), args);
    co_return co_await days->ShowNewDialog(std::move(line));
}

// The other reward of a full shelter: granted, then shown on "SurvivorReachLimit" (a line never shows
// a change that was not applied: a reward the run refuses is left off it).
engine::Task<SelectionState> GrantAlterReward(DaySystemManager* days, int32_t day,
                                              std::optional<EventStatRewardModel> reward) {
    if (days == nullptr) co_return SelectionState::ForceStop;
    auto shown = std::make_shared<EventStatRewardList>();
    // An unreadable reward arrives empty and a refused one fails Apply; both leave the list empty,
    // and the line is shown all the same.
    if (reward && Apply(*reward)) shown->push_back(*reward);
    auto line =
        std::make_shared<DialogModel>("SurvivorReachLimit", day, LuckType::Normal, nullptr, std::move(shown));
    co_return co_await days->ShowNewDialog(std::move(line));
}

}  // namespace

// Brings the car in, plays the opening line, then checks in turn for a row, a candidate and free
// room before it offers one survivor at one price. Every way out after the arrival awaits
// CarLeaves, and a new early return has to do so too.
engine::Task<void> BaseEvent::RecruitAction() {
    auto keep = weak_from_this().lock();
    if (!_dayEvent) co_return;
    const std::string id = _dayEvent->EventID;
    // Shared with the popup's callback, so the flag stays valid for as long as either side holds
    // it. It starts as false, so a popup that closes without a call counts as a refusal.
    std::shared_ptr<bool> accepted = std::make_shared<bool>(false);
    co_await CarDrivesIn();
    // A run stopped on the opening line makes no offer: the car only leaves.
    if (co_await ShowLine(id) == SelectionState::ForceStop) _forceStopEvent = true;
    const ConfigRecruit* table = ConfigManager::Recruit();
    const ConfigRecruitRecord* row = table ? table->GetById(id) : nullptr;
    const std::shared_ptr<StatsManager> sheet = Sheet();
    if (row == nullptr) engine::Debug::LogError("No ConfigRecruit row for \"" + id + "\"");
    std::optional<EventStatRewardModel> cost = row ? Convert(row->Cost, id, "Cost") : std::nullopt;
    // Done before the popup opens, so the price shown and the price taken later come from the same
    // `cost`.
    if (cost && sheet) sheet->RecalculateStat(*cost);
    // Past this point `row` and `sheet` are known to be set, and the code below uses them without
    // further tests.
    if (row == nullptr || !sheet || _forceStopEvent) {
        co_await CarLeaves();
        co_return;
    }
    const Offer offer = FindOffer(*sheet);
    // Tested before the full shelter, so when everyone is recruited the car just leaves, with no
    // other reward. It also ensures that the random pick below gets a list with at least one
    // entry.
    if (offer.candidates.empty()) {
        co_await CarLeaves();
        co_return;
    }
    if (offer.full) {
        std::optional<EventStatRewardModel> alter = Convert(row->AlterReward, id, "AlterReward");
        if (co_await GrantAlterReward(_daySystem.Get(), _dayEvent->Day, std::move(alter)) ==
            SelectionState::ForceStop)
            _forceStopEvent = true;
        co_await CarLeaves();
        co_return;
    }
    const SurvivorId survivor = VantorUtils::GetRandomItemInList(offer.candidates);
    *accepted = false;
    // An unreadable price ends the visit before the popup; Convert has logged it already.
    if (!cost) {
        co_await CarLeaves();
        co_return;
    }
    UIRecruitPopup::Param param;
    param.SurvivorId = survivor;
    // One price makes the popup's answer a yes or no; SacrificeRecruitAction passes two, and there
    // the same bool picks between them.
    param.ListCost = {*cost};
    param.OnSelectOption = [accepted](bool choice) { *accepted = choice; };
    co_await Orvik::UIManager::ShowPopupWaitToHide<UIRecruitPopup>(std::move(param));

    SelectionState answer = SelectionState::Waiting;
    if (*accepted) {
        // Payment comes first and decides the rest: a refused price recruits nobody and leads to
        // the "NotEnoughFood" line, whatever stat the price is in.
        if (Apply(*cost)) {
            if (!sheet->RecruitASurvivor(survivor))
                engine::Debug::LogError(engine::EnumName(survivor) + " was paid for but not recruited");
            std::string success = "RecruitSuccess";
            answer = co_await ShowSurvivorLine(_daySystem.Get(), _dayEvent->Day, std::move(success), survivor,
                                               nullptr);
        } else {
            answer = co_await ShowLine(std::string("NotEnoughFood"));
        }
    } else {
        answer = co_await ShowLine(id + "_RefuseRecruit");
    }
    // Collects the stop from whichever closing line was shown. The car still leaves afterwards.
    if (answer == SelectionState::ForceStop) _forceStopEvent = true;
    co_await CarLeaves();
}

// Follows RecruitAction up to the offer, but the popup chooses between two prices and there is no
// refusal branch. With nobody left to offer, the other reward is applied silently instead of being
// skipped.
engine::Task<void> BaseEvent::SacrificeRecruitAction() {
    auto keep = weak_from_this().lock();
    if (!_dayEvent) co_return;
    const std::string id = _dayEvent->EventID;
    // False stands for the first price, so that one applies unless the callback delivers true.
    std::shared_ptr<bool> secondPrice = std::make_shared<bool>(false);
    co_await CarDrivesIn();
    if (co_await ShowLine(id) == SelectionState::ForceStop) _forceStopEvent = true;
    const ConfigSacrificeRecruit* table = ConfigManager::SacrificeRecruit();
    const ConfigSacrificeRecruitRecord* row = table ? table->GetById(id) : nullptr;
    const std::shared_ptr<StatsManager> sheet = Sheet();
    if (row == nullptr) engine::Debug::LogError("No ConfigSacrificeRecruit row for \"" + id + "\"");
    if (row == nullptr || !sheet || _forceStopEvent) {
        co_await CarLeaves();
        co_return;
    }
    const Offer offer = FindOffer(*sheet);
    if (offer.candidates.empty()) {
        // Nobody left to offer: the other reward, without a line.
        if (const auto alter = Convert(row->AlterReward, id, "AlterReward")) Apply(*alter);
        co_await CarLeaves();
        co_return;
    }
    // Reached only with a candidate left, so the "SurvivorReachLimit" line is not shown to a run
    // that has recruited everyone.
    if (offer.full) {
        std::optional<EventStatRewardModel> alter = Convert(row->AlterReward, id, "AlterReward");
        if (co_await GrantAlterReward(_daySystem.Get(), _dayEvent->Day, std::move(alter)) ==
            SelectionState::ForceStop)
            _forceStopEvent = true;
        co_await CarLeaves();
        co_return;
    }
    const SurvivorId survivor = VantorUtils::GetRandomItemInList(offer.candidates);
    *secondPrice = false;
    const std::optional<EventStatRewardModel> cost1 = Convert(row->Cost1, id, "Cost1");
    const std::optional<EventStatRewardModel> cost2 = Convert(row->Cost2, id, "Cost2");
    // Both prices must be readable even though only one will be paid, since the popup lists the
    // two together.
    if (!cost1 || !cost2) {
        co_await CarLeaves();
        co_return;
    }
    UIRecruitPopup::Param param;
    param.SurvivorId = survivor;
    param.ListCost = {*cost1, *cost2};
    param.OnSelectOption = [secondPrice](bool choice) { *secondPrice = choice; };
    co_await Orvik::UIManager::ShowPopupWaitToHide<UIRecruitPopup>(std::move(param));

    // Refers into cost1 or cost2, which live in this coroutine until it ends, so it stays valid
    // across the waits below.
    const EventStatRewardModel& cost = *secondPrice ? *cost2 : *cost1;
    SelectionState answer = SelectionState::Waiting;
    if (Apply(cost)) {
        if (!sheet->RecruitASurvivor(survivor))
            engine::Debug::LogError(engine::EnumName(survivor) + " was paid for but not recruited");
        // The line shows the price that was paid, and its id names the choice: event "X" with the
        // second price uses "X_RecruitChoice2".
        auto shown = std::make_shared<EventStatRewardList>(1, cost);
        std::string line = id + (*secondPrice ? "_RecruitChoice2" : "_RecruitChoice1");
        answer = co_await ShowSurvivorLine(_daySystem.Get(), _dayEvent->Day, std::move(line), survivor,
                                           std::move(shown));
    } else {
        answer = co_await ShowLine(std::string("NotEnoughFood"));
    }
    if (answer == SelectionState::ForceStop) _forceStopEvent = true;
    co_await CarLeaves();
}

}  // namespace Vantor
