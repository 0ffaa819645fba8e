// PayableStat: losses cut to what the run holds.
#include "game/DaySystem/PayableStat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/platform/Number.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/PlayerData/Player/VantorCurrency.h"
#include "game/PlayerData/PlayerDataManager.h"

namespace Vantor {

namespace {

// Takes a stat change whose amount is text, looks up the balance behind that stat and, only when
// the loss is larger, returns a copy whose text is the negated balance. PayableStat drives this:
// Held picks the balance, from the player data for gold and from the battle's stat sheet for the
// rest, and Sheet finds that sheet or gives null when there is no battle. A lookup that finds
// nothing leaves the change as it came. No balance is altered here, so a result fits only the
// balances at the time of the call.
const StatsManager* Sheet() {
    const BattleManager* battle = BattleManager::IsInstanceValid() ? BattleManager::Instance() : nullptr;
    return battle ? battle->GetStatsManager().get() : nullptr;
}

// What the run holds of a kind that a loss is cut to; none for the other kinds.
std::optional<double> Held(EventStatsReward kind) {
    // Gold is handled before the sheet is looked up, so a gold loss is still cut when no battle
    // exists.
    if (kind == EventStatsReward::Gold) {
        const PlayerDataManager* data = PlayerDataManager::GetReady();
        // No value and 0 mean different things to the caller: no value leaves the loss whole,
        // while 0 cuts it down to "0".
        if (data == nullptr || !data->Gold) return std::nullopt;
        // Gold losses are written as whole numbers, so the balance is rounded down: with 7.9 held,
        // at most 7 is paid. Rounding up would ask for more than is there.
        return std::floor(std::max(0.0, data->Gold->Value()));
    }
    const StatsManager* sheet = Sheet();
    if (sheet == nullptr) return std::nullopt;
    switch (kind) {
        case EventStatsReward::Food:
            // A balance below zero counts as 0; negated later, it would otherwise turn the loss
            // into a gain. The explicit double lets the int literal 0 be compared with a getter of
            // another number type.
            return std::max<double>(0, sheet->Food());
        case EventStatsReward::EXP:
            return std::max<double>(0, sheet->Exp());
        case EventStatsReward::HpFlat:
            return std::max<double>(0, sheet->GetCurrentHP());
        // Rates, the survivor limit, skills and the like have no balance to run out of here, so
        // their losses pass through whole.
        default:
            return std::nullopt;
    }
}

// The shortest decimal text of a float ("12.5").
std::string FloatText(float value) {
    // The shortest form of a float fits well within 32 characters. to_chars ignores the locale, so
    // the decimal mark stays a point, and it writes no terminator, which is why the string is
    // built from the range up to end.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

}  // namespace

EventStatRewardModel PayableStat(const EventStatRewardModel& stat) {
    // Only HpFlat takes the float path below. The rates may hold fractions yet go by the integer
    // path, which does no harm: whether or not the text parses there, Held has no balance for them
    // and they return unchanged.
    const bool whole = stat.StatType != EventStatsReward::HpFlat;
    if (whole) {
        const std::optional<int32_t> n = engine::ParseInt32(stat.NumStr);
        // The empty check must come first, since it guards the dereference. Gains and zero leave
        // here without any lookup.
        if (!n || *n >= 0) return stat;
        const std::optional<double> held = Held(stat.StatType);
        // The loss is widened before it is negated, because -2147483648 has no positive int32_t
        // counterpart. A loss equal to the balance is payable and keeps its original text.
        if (!held || -static_cast<double>(*n) <= *held) return stat;
        EventStatRewardModel cut = stat;
        // With 30 food held, a change of "-50" becomes "-30". The balance is smaller than the loss
        // at this point, so the new text still reads as an int32_t. A balance of 0 gives plain
        // "0", which IsNoChange recognises.
        cut.NumStr = std::to_string(-static_cast<int64_t>(*held));
        return cut;
    }
    const std::optional<float> r = engine::ParseFloat(stat.NumStr);
    // NaN answers false to every ordering test, so without the finite check it would slip past
    // both comparisons and be cut to the full hit points. Minus infinity would do the same.
    if (!r || !std::isfinite(*r) || *r >= 0) return stat;
    const std::optional<double> held = Held(stat.StatType);
    if (!held || -static_cast<double>(*r) <= *held) return stat;
    EventStatRewardModel cut = stat;
    // With 12.5 hit points held, "-20" becomes "-12.5". Zero is written out separately because
    // negating a float 0 would give the text "-0".
    cut.NumStr = *held > 0 ? FloatText(-static_cast<float>(*held)) : "0";
    return cut;
}

// Meant to follow PayableStat as well: a loss cut to "0" for lack of any balance counts as no
// change. Text that does not parse gives false, so an unreadable amount is not taken for zero. One
// float parse serves both whole and fractional stats, and a negative zero also compares equal to
// 0.
bool IsNoChange(const EventStatRewardModel& stat) {
    const std::optional<float> r = engine::ParseFloat(stat.NumStr);
    return r && *r == 0;
}

}  // namespace Vantor
