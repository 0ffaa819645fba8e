// BaseEvent: the daily food step, the builder's visits (repair, bunker, shelter upgrade), the skill
// lesson and the choice event's visitor.
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/platform/Log.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigChoiceEvent.h"
#include "game/Config/ConfigFoodConsume.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRepairShelter.h"
#include "game/Config/ConfigSacrificeLearnSkill.h"
#include "game/Config/ConfigUpgradeBunker.h"
#include "game/Config/ConfigUpgradeShelter.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/DaySystem/EventModels/BaseEvent.h"
#include "game/VantorUtils.h"

namespace Vantor {

namespace {

// A table's float in its shortest decimal form ("0.25").
std::string FloatText(float value) {
    // Keeps "inf" and "nan" out of the stat text.
    if (!std::isfinite(value)) return "0";
    char buf[32];
    // Formats the float itself, not a double made from it: 0.1f gives "0.1", where the widened
    // value would print as 0.10000000149011612. Very small values may come out in exponent form,
    // such as "1e-05".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

EventStatRewardModel Stat(EventStatsReward kind, std::string number) {
    EventStatRewardModel stat;
    stat.StatType = kind;
    stat.NumStr = std::move(number);
    return stat;
}

// Makes a new list on each call. Dialog lines share the list they are given, so reusing one would
// let a change to it show up in another line.
std::shared_ptr<EventStatRewardList> Shown(std::initializer_list<EventStatRewardModel> stats) {
    return std::make_shared<EventStatRewardList>(stats);
}

// False means that the stat was refused or that there is no battle manager. The food step and the
// paid visits branch on this result; the plain gifts ignore it.
bool Apply(const EventStatRewardModel& stat) {
    BattleManager* battle = BattleManager::Instance();
    return battle && battle->UpdateStat(stat);
}

// Without a battle manager there is no scene to walk into, so the visit goes on as dialog alone.
// VisitorLeaves works the same way.
engine::Task<void> BuilderWalksIn() {
    if (BattleManager* battle = BattleManager::Instance()) co_await battle->SetupNPCAppear(NPCId::Builder);
}

engine::Task<void> VisitorLeaves() {
    if (BattleManager* battle = BattleManager::Instance()) co_await battle->SetupNPCLeaving();
}

}  // namespace

// The daily food step, awaited by EndEvent. After the day loop's own survivor step, a random
// survivor speaks, then food is charged by chapter and head count. If the charge is accepted the
// row's gold is applied as well; if it is refused, the max HP penalty takes its place.
engine::Task<void> BaseEvent::SurvivorAction() {
    auto keep = weak_from_this().lock();
    BattleManager* battle = BattleManager::Instance();
    const std::shared_ptr<StatsManager> sheet = battle ? battle->GetStatsManager() : nullptr;
    // With nobody recruited there is no one to feed, so the day ends without a charge or a line.
    if (!sheet || sheet->LstSurvivor().empty()) co_return;
    DaySystemManager* days = _daySystem.Get();
    if (days == nullptr) co_return;
    if (co_await days->StartSurvivorAction() == SelectionState::ForceStop) {
        _forceStopEvent = true;
        co_return;
    }
    // Copied after the wait, so it reflects any change made during the survivor step. The speaker
    // and the head count below both come from this one copy, even if the list changes while the
    // line is open.
    const std::vector<SurvivorId> survivors = sheet->LstSurvivor();
    if (survivors.empty()) co_return;
    const SurvivorId speaker = VantorUtils::GetRandomItemInList(survivors);
    co_await ShowLine(engine::EnumName(speaker) + "_dialog1");

    // Fetched again because two dialogs have been awaited since the first check.
    days = _daySystem.Get();
    const ConfigFoodConsume* table = ConfigManager::FoodConsume();
    const ConfigFoodConsumeRecord* row =
        days && table ? table->GetByChapterAndCountOrLast(days->CurrentChapter(),
                                                          static_cast<int32_t>(survivors.size()))
                      : nullptr;
    if (row == nullptr) co_return;  // reported by the lookup
    EventStatRewardModel food = Stat(EventStatsReward::Food, std::to_string(row->Food));
    // Has to run before the charge, so that an adjustment it makes to the food reaches both the
    // amount applied and the amount shown.
    sheet->RecalculateStat(food);
    // The charge is also the test: no separate check for enough food is made, the refusal itself
    // leads to the starving branch.
    if (Apply(food)) {
        const EventStatRewardModel gold = Stat(EventStatsReward::Gold, std::to_string(row->Gold));
        Apply(gold);
        auto shown = Shown({food, gold});
        co_await ShowLine(std::string("FoodConsumed"), std::move(shown));
        co_return;
    }
    // The row holds this rate as a float, so it goes through FloatText, where the whole food and
    // gold numbers use to_string.
    const EventStatRewardModel penalty = Stat(EventStatsReward::MaxHpRate, FloatText(row->MaxHPRate));
    Apply(penalty);
    auto shown = Shown({penalty});
    co_await ShowLine(std::string("Starving"), std::move(shown));
}

// Finds the visitor by the current chapter and the event's Catalog, not by its event id. Actions
// await it after their encounter line, so the visitor is on stage before the question is asked.
engine::Task<void> BaseEvent::ShowChoiceEventNPC() {
    auto keep = weak_from_this().lock();
    DaySystemManager* days = _daySystem.Get();
    const ConfigChoiceEvent* table = ConfigManager::ChoiceEvent();
    const ConfigChoiceEventRecord* row =
        days && table && _dayEvent
            ? table->GetEventByChapterAndCatalog(days->CurrentChapter(), _dayEvent->Catalog)
            : nullptr;
    // A row may leave NPC empty; the event then runs with no visitor.
    if (row == nullptr || row->NPC.empty()) co_return;
    if (BattleManager* battle = BattleManager::Instance())
        co_await battle->SetupNPCAppear(VantorUtils::ParseEnum<NPCId>(row->NPC));
}

// A free visit: the builder comes in, speaks, heals and leaves. The row is found by event id, and
// the gift asks for no choice.
engine::Task<void> BaseEvent::RepairShelterAction() {
    auto keep = weak_from_this().lock();
    if (!_dayEvent) co_return;
    const std::string id = _dayEvent->EventID;
    const ConfigRepairShelter* table = ConfigManager::RepairShelter();
    const ConfigRepairShelterRecord* row = table ? table->GetById(id) : nullptr;
    co_await BuilderWalksIn();
    co_await ShowLine(id);
    if (row) {
        const EventStatRewardModel gain = Stat(EventStatsReward::MaxHpRecover, FloatText(row->MaxHpRecover));
        // Applied before the reward line, so the shelter is already repaired while the player
        // reads about it.
        Apply(gain);
        auto shown = Shown({gain});
        co_await ShowLine(id + "_Reward", std::move(shown));
    } else {
        // Only the gift depends on the row: without one the builder still comes, speaks and
        // leaves.
        engine::Debug::LogError("No ConfigRepairShelter row for \"" + id + "\"");
    }
    co_await VisitorLeaves();
}

// Follows the same steps as RepairShelterAction, but the gift raises the survivor limit, a whole
// number written without a decimal point.
engine::Task<void> BaseEvent::UpgradeBunkerAction() {
    auto keep = weak_from_this().lock();
    if (!_dayEvent) co_return;
    const std::string id = _dayEvent->EventID;
    const ConfigUpgradeBunker* table = ConfigManager::UpgradeBunker();
    const ConfigUpgradeBunkerRecord* row = table ? table->GetById(id) : nullptr;
    co_await BuilderWalksIn();
    co_await ShowLine(id);
    if (row) {
        const EventStatRewardModel gain =
            Stat(EventStatsReward::SurvivorLimit, std::to_string(row->SurvivorLimit));
        Apply(gain);
        auto shown = Shown({gain});
        co_await ShowLine(id + "_Reward", std::move(shown));
    } else {
        engine::Debug::LogError("No ConfigUpgradeBunker row for \"" + id + "\"");
    }
    co_await VisitorLeaves();
}

// The option line of a paid visit, its price charged: the cost line when paid, "NotEnoughFood" and
// nothing more when refused. Empty when the visit ends here (stopped, or the price refused).
engine::Task<std::optional<bool>> BaseEvent::PayChosenCost(const std::string& costLine1,
                                                           const std::string& costLine2,
                                                           std::optional<EventStatRewardModel> cost1,
                                                           std::optional<EventStatRewardModel> cost2,
                                                           bool stopAtCostLine) {
    // This coroutine takes no owning pointer of its own; the action awaiting it already holds the
    // event for the whole visit.
    auto options = std::make_shared<EventStatRewardList>();
    if (cost1) options->push_back(*cost1);
    if (cost2) options->push_back(*cost2);
    DaySystemManager* days = _daySystem.Get();
    if (days == nullptr || !_dayEvent) co_return std::nullopt;
    auto line =
        std::make_shared<DialogModel>(_dayEvent->EventID, _dayEvent->Day, LuckType::Normal, options, nullptr);
    const SelectionState answer = co_await days->ShowNewDialog(std::move(line));
    if (answer == SelectionState::ForceStop) {
        _forceStopEvent = true;
        co_return std::nullopt;
    }
    // Anything that is neither a stop nor the second option counts as the first, so closing the
    // line in some other way picks the first price.
    const bool second = answer == SelectionState::SecondOption;
    const std::optional<EventStatRewardModel>& cost = second ? cost2 : cost1;
    // An answer without a price ends the visit instead of being treated as free.
    if (!cost) {
        engine::Debug::LogError("\"" + _dayEvent->EventID + "\" has no price for that answer");
        co_return std::nullopt;
    }
    // Applying the cost is both the check and the payment. A refusal gives false, not empty, so
    // the caller goes on to send the visitor away.
    if (!Apply(*cost)) {
        co_await ShowLine(std::string("NotEnoughFood"));
        co_return false;
    }
    auto costShown = Shown({*cost});
    const SelectionState answered = co_await ShowLine(second ? costLine2 : costLine1, std::move(costShown));
    // The price is already paid here. With stopAtCostLine a stop now ends the visit before the
    // reward; without it the stop is ignored and the caller still hands over what was bought.
    if (stopAtCostLine && answered == SelectionState::ForceStop) {
        _forceStopEvent = true;
        co_return std::nullopt;
    }
    co_return true;
}

// A paid visit: the player picks one of two prices and gets the same reward for either.
engine::Task<void> BaseEvent::UpgradeShelterAction() {
    auto keep = weak_from_this().lock();
    DaySystemManager* days = _daySystem.Get();
    if (!_dayEvent || days == nullptr) co_return;
    const std::string id = _dayEvent->EventID;
    const ConfigUpgradeShelter* table = ConfigManager::UpgradeShelter();
    // Looked up by chapter, unlike the repair and bunker visits, so all shelter upgrades within a
    // chapter use one row.
    const ConfigUpgradeShelterRecord* row = table ? table->GetByChapter(days->CurrentChapter()) : nullptr;
    co_await ShowLine(id + "_Encounter");
    co_await BuilderWalksIn();
    if (row == nullptr) {
        engine::Debug::LogError("No ConfigUpgradeShelter row for chapter " +
                                std::to_string(days->CurrentChapter()));
        co_await VisitorLeaves();
        co_return;
    }
    // Arguments built before the wait (temporaries inside an awaited call are not safe with every
    // compiler).
    std::optional<EventStatRewardModel> cost1 = VantorUtils::ConvertStringToEventStatReward(row->Cost1);
    std::optional<EventStatRewardModel> cost2 = VantorUtils::ConvertStringToEventStatReward(row->Cost2);
    // PayChosenCost takes these names by reference and reads them after its own waits, so they
    // live as locals in this frame, which stays suspended until it finishes.
    std::string line1 = id + "_ShelterUpgradeCost1";
    std::string line2 = id + "_ShelterUpgradeCost2";
    const std::optional<bool> paid =
        co_await PayChosenCost(line1, line2, std::move(cost1), std::move(cost2), true);
    // Three outcomes: empty leaves at once, false skips the reward but still sends the builder
    // off, and true gives the reward first.
    if (!paid) co_return;
    if (*paid) {
        // Reward text that yields no stat is passed over, with neither a change nor a reward line.
        if (auto gain = VantorUtils::ConvertStringToEventStatReward(row->Reward)) {
            Apply(*gain);
            auto shown = Shown({*gain});
            co_await ShowLine(id + "_Reward", std::move(shown));
        }
    }
    co_await VisitorLeaves();
}

// The visitor sells a lesson for one of up to two prices. It runs like the shelter upgrade, but
// the visitor comes from the choice event table and the lesson is given without a reward line.
engine::Task<void> BaseEvent::SacrificeLearnSkillAction() {
    auto keep = weak_from_this().lock();
    if (!_dayEvent) co_return;
    const std::string id = _dayEvent->EventID;
    const ConfigSacrificeLearnSkill* table = ConfigManager::SacrificeLearnSkill();
    const ConfigSacrificeLearnSkillRecord* row = table ? table->GetById(id) : nullptr;
    co_await ShowLine(id + "_Encounter");
    co_await ShowChoiceEventNPC();
    if (row == nullptr) {
        engine::Debug::LogError("No ConfigSacrificeLearnSkill row for \"" + id + "\"");
        co_await VisitorLeaves();
        co_return;
    }
    const auto options = row->GetStatOptions();
    // A row with a single option leaves cost2 empty, and PayChosenCost then ends the visit if the
    // second answer is chosen.
    std::optional<EventStatRewardModel> cost1, cost2;
    if (options.size() > 0) cost1 = options[0];
    if (options.size() > 1) cost2 = options[1];
    std::string line1 = id + "_LearnSkillCost1";
    std::string line2 = id + "_LearnSkillCost2";
    // Passing false means that a stop at the cost line doesn't cancel a lesson already paid for.
    const std::optional<bool> paid =
        co_await PayChosenCost(line1, line2, std::move(cost1), std::move(cost2), false);
    if (!paid) co_return;
    if (*paid)
        if (auto gain = VantorUtils::ConvertStringToEventStatReward(row->Rewards)) Apply(*gain);
    co_await VisitorLeaves();
}

}  // namespace Vantor
