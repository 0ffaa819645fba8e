// BattleManager's stat changes: every kind of change a day event, a prize or a kill makes to the run,
// applied to the bound stat sheet or the player's gold.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/platform/Number.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Renderer/MainTowerRenderer.h"
#include "game/Battle/Renderer/ShelterRenderer.h"
#include "game/Battle/Shelter.h"
#include "game/Battle/StatsManager.h"
#include "game/Battle/Tower.h"
#include "game/Battle/TowerLocation.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/PlayerData/Player/VantorCurrency.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/VantorUtils.h"

namespace Vantor {
namespace {

// Stored tower levels are 0-based: towers are built and shown at levels 1 to 4.
constexpr int64_t kTopStoredTowerLevel = 3;
constexpr const char* kGoldReason = "EventStat";

std::string Describe(const EventStatRewardModel& stat) {
    return "\"" + engine::EnumName(stat.StatType) + ":" + stat.NumStr + "\"";
}

bool Refuse(const EventStatRewardModel& stat, const std::string& why) {
    engine::Debug::LogError("Stat change " + Describe(stat) + " is not applied: " + why);
    return false;
}

bool FitsInt32(int64_t value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// Gold goes to (or comes from) the player's currency, which stores it at once.
bool ChangeGold(const EventStatRewardModel& stat, int32_t n) {
    PlayerDataManager* data = PlayerDataManager::GetReady();
    if (data == nullptr || !data->Gold) return Refuse(stat, "the player's stores are not ready");
    VantorCurrency& gold = *data->Gold;
    if (n > 0) {
        gold.Add(n, kGoldReason);
        return true;
    }
    if (n == 0) return true;
    const double amount = -static_cast<double>(n);
    // A loss beyond the balance is refused whole, like food.
    return gold.IsEnough(amount) && gold.Subtract(amount, kGoldReason);
}

// The main tower's look on the shelter, when the field has one.
MainTowerRenderer* MainTowerLook(const BattleManager& battle) {
    const Shelter* shelter = battle.Shelter();
    const ShelterRenderer* look = shelter ? shelter->Renderer() : nullptr;
    return look ? look->MainTowerRenderer() : nullptr;
}

// All towers and the main tower rise by n stored levels, held within 0 to the top level. In a battle
// still Waiting, each tower of a key and the main tower play their upgrade to the new level (not
// awaited; the towers pause the battle meanwhile). A battle that has ended upgrades nothing: its
// towers and main tower take the new levels by set-up, so the reward is kept for the next battle.
void AllTowerLevelUp(BattleManager& battle, StatsManager& sheet, int32_t n) {
    auto within = [n](int32_t level) {
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{level} + n, 0, kTopStoredTowerLevel));
    };
    const bool upgrade = battle.BattleState() == BattleState::Waiting;
    const auto& places = battle.LstTowerLocation();
    tsl::ordered_map<int32_t, int32_t> levels;
    for (const auto& [index, level] : sheet.GetDictTower()) {
        const int32_t stored = within(level);
        levels[index] = stored;
        if (!upgrade || places.empty()) continue;
        if (index < 0 || index >= static_cast<int32_t>(places.size())) {
            engine::Debug::LogError("No tower place " + std::to_string(index) + " to upgrade");
            continue;
        }
        const TowerLocation* place = places[static_cast<size_t>(index)].Get();
        if (Tower* tower = place ? place->Tower() : nullptr) tower->Upgrade(stored + 1).Forget();
    }
    sheet.SetNewDictTower(std::move(levels));
    const int32_t mainBefore = sheet.MainTowerLevel();
    sheet.SetMainTowerLevel(within(mainBefore));
    if (!upgrade) {
        battle.SetupTower();
        battle.SetupMainTower();
        return;
    }
    MainTowerRenderer* mainTower = MainTowerLook(battle);
    if (mainTower && sheet.MainTowerLevel() != mainBefore)
        mainTower->PlayUpgrade(sheet.MainTowerLevel() + 1).Forget();
}

// The run has ended: its battle is lost, or its day loop was stopped (a defeat, a quit).
bool RunStopped(const BattleManager& battle) {
    if (battle.BattleState() == BattleState::Lose) return true;
    const StatsManager* sheet = battle.GetStatsManager().get();
    const DaySystemManager* days = sheet ? sheet->GetDaySystem() : nullptr;
    return days != nullptr && days->IsStopped();
}

bool ReadsADecimal(EventStatsReward kind) {
    switch (kind) {
        case EventStatsReward::MaxHpRate:
        case EventStatsReward::MaxHpRecover:
        case EventStatsReward::HpRate:
        case EventStatsReward::HpFlat:
        case EventStatsReward::AtkRate:
            return true;
        default:
            return false;
    }
}

// A value that reads for its kind; RandomSkill, RandomSurvivor and unknown kinds read none.
struct StatValue {
    bool read = true;
    int32_t whole = 0;
    float decimal = 0;
};

StatValue Read(const EventStatRewardModel& stat) {
    StatValue v;
    if (VantorUtils::IsWholeNumberStat(stat.StatType)) {
        const std::optional<int32_t> n = engine::ParseInt32(stat.NumStr);
        v.read = n.has_value();
        if (v.read)
            v.whole = *n;
        else
            Refuse(stat, "its amount is not a whole number");
    } else if (ReadsADecimal(stat.StatType)) {
        const std::optional<float> r = engine::ParseFloat(stat.NumStr);
        v.read = r.has_value() && std::isfinite(*r);
        if (v.read)
            v.decimal = *r;
        else
            Refuse(stat, "its amount is not a number");
    }
    return v;
}

// What became of one change: applied (with the sheet's result), or its number did not read.
struct Outcome {
    bool read = true;
    bool result = false;
};

Outcome Apply(BattleManager& battle, const EventStatRewardModel& stat) {
    const StatValue value = Read(stat);
    if (!value.read) return {false, false};
    const int32_t n = value.whole;
    const float r = value.decimal;
    if (stat.StatType == EventStatsReward::Gold) return {true, ChangeGold(stat, n)};
    if (!battle.GetStatsManager()) return {true, Refuse(stat, "no run is bound to the battle")};
    StatsManager& sheet = *battle.GetStatsManager();
    switch (stat.StatType) {
        case EventStatsReward::EXP: {
            // A loss takes at most the experience there is.
            const int64_t gain = std::max<int64_t>(n, -int64_t{sheet.Exp()});
            if (!FitsInt32(sheet.Exp() + gain)) return {true, Refuse(stat, "the experience would overflow")};
            return {true, sheet.AddEXP(static_cast<int32_t>(gain))};
        }
        case EventStatsReward::MaxHpRate:
            if (r <= -1 || !std::isfinite(sheet.GetMaxHP() * (1 + r)))
                return {true, Refuse(stat, "the maximum hit points would not stay above zero")};
            return {true, sheet.IncreaseMaxHpRate(r)};
        case EventStatsReward::MaxHpRecover:
            return {true, sheet.AddCurrentHpByRateMaxHp(r)};
        case EventStatsReward::HpRate:
            if (r < -1) return {true, Refuse(stat, "more hit points than there are would be taken")};
            return {true, sheet.IncreaseCurrentHpRate(r)};
        case EventStatsReward::HpFlat:
            return {true, sheet.AddCurrentHp(r)};
        case EventStatsReward::AtkRate:
            if (r <= -1 || !std::isfinite(sheet.GetDMG() * (1 + r)))
                return {true, Refuse(stat, "the damage would not stay above zero")};
            return {true, sheet.IncreaseAtkRate(r)};
        case EventStatsReward::Food:
            if (!FitsInt32(int64_t{sheet.Food()} + n)) return {true, Refuse(stat, "the food would overflow")};
            return {true, sheet.AddFood(n)};
        case EventStatsReward::SurvivorLimit: {
            const int64_t limit = int64_t{sheet.SurvivorLimit()} + n;
            // A limit below the survivors already recruited is refused, like food below zero.
            if (limit < sheet.GetSurvivorCount()) return {true, false};
            if (!FitsInt32(limit)) return {true, Refuse(stat, "the survivor limit would overflow")};
            sheet.AddSurvivorLimit(n);
            return {true, true};
        }
        case EventStatsReward::SelectedSkill:
            // The choices follow one after the other, after this returns.
            sheet.ShowSelectSkillMultiTime(n).Forget();
            return {true, true};
        case EventStatsReward::RandomSkill:
            sheet.AddRandomSkill();
            return {true, true};
        case EventStatsReward::RandomSurvivor:
            sheet.AddRandomSurvivor();
            return {true, true};
        case EventStatsReward::AllTowerLevelUp:
            AllTowerLevelUp(battle, sheet, n);
            return {true, true};
        default:
            return {true, true};
    }
}

}  // namespace

bool BattleManager::UpdateStat(const EventStatRewardModel& stat) {
    return Apply(*this, stat).result;
}

void BattleManager::UpdateListStat(const EventStatRewardList& stats) {
    for (const EventStatRewardModel& stat : stats) {
        if (RunStopped(*this)) return;
        if (!Apply(*this, stat).read) return;
    }
}

}  // namespace Vantor
