// The run save store and the check of a saved run.
#include "game/PlayerData/Player/PlayerSaveData.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"

namespace Vantor {
namespace {

// Stores a run as two snapshots, the day loop and the stat sheet, plus a flag that a saved run
// exists, and decides whether that run can be resumed. The setters replace parts of the model and
// save at once; SaveRunProgress sets all three before a single save, so the flag and its snapshots
// are written together. IsSavedRunValid passes the snapshots to FindRunFault, which returns the
// first fault as text or an empty string, and keeps the verdict for the current model version. The
// two templates here do the checks on lists and odds maps.
template <class E>
bool AllDefined(const std::vector<E>& list) {
    for (E e : list)
        if (!engine::EnumIsDefined(e)) return false;
    return true;
}

// Not empty, every key one of `allowed`, every weight finite; `required` keys must all be present.
template <class E>
bool RatesHold(const tsl::ordered_map<E, float>& map, std::initializer_list<E> allowed,
               std::initializer_list<E> required) {
    // An empty map fails even when no key is required.
    if (map.empty()) return false;
    for (const auto& [key, weight] : map)
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end() || !std::isfinite(weight))
            return false;
    for (E key : required)
        if (map.find(key) == map.end()) return false;
    return true;
}

}  // namespace

void PlayerSaveData::SetUseSaveData(bool value) {
    if (!_model) return;
    _model->HaveSaveData = value;
    Save();
}

void PlayerSaveData::SaveDayProgressData(std::shared_ptr<DaySystemSaveModel> data) {
    if (!_model) return;
    // The caller's object itself is kept, not a copy, so later changes made through the caller's
    // pointer also show in the model.
    _model->DaySystemData = data ? std::move(data) : std::make_shared<DaySystemSaveModel>();
    Save();
}

void PlayerSaveData::SaveStatData(std::shared_ptr<StatManagerSaveModel> data) {
    if (!_model) return;
    _model->StatData = data ? std::move(data) : std::make_shared<StatManagerSaveModel>();
    Save();
}

void PlayerSaveData::SaveRunProgress(std::shared_ptr<DaySystemSaveModel> days,
                                     std::shared_ptr<StatManagerSaveModel> stats) {
    if (!_model) return;
    _model->DaySystemData = days ? std::move(days) : std::make_shared<DaySystemSaveModel>();
    // Unlike the day snapshot, a null stat sheet is not replaced by a default, so the stats stored
    // earlier survive.
    if (stats) _model->StatData = std::move(stats);
    _model->HaveSaveData = true;
    Save();
}

std::shared_ptr<DaySystemSaveModel> PlayerSaveData::GetDayProgressData() const {
    if (!_model || !_model->DaySystemData || _model->DaySystemData->DctDayEvent.empty()) return nullptr;
    return _model->DaySystemData;
}

std::shared_ptr<StatManagerSaveModel> PlayerSaveData::GetStatData() const {
    return _model ? _model->StatData : nullptr;
}

std::string PlayerSaveData::FindRunFault(const DaySystemSaveModel& days, const StatManagerSaveModel& stats) {
    if (days.CurrentDay < 1) return "CurrentDay " + std::to_string(days.CurrentDay) + " is below 1";
    if (days.CurrentChapter < 1)
        return "CurrentChapter " + std::to_string(days.CurrentChapter) + " is below 1";
    if (days.DctDayEvent.empty()) return "the day plan is empty";
    // The checks run from basic to detailed: the plan is known to be non-empty here, and the saved
    // day must be one of its keys.
    if (days.DctDayEvent.find(days.CurrentDay) == days.DctDayEvent.end())
        return "the day plan has no day " + std::to_string(days.CurrentDay);
    for (const auto& [day, entry] : days.DctDayEvent) {
        // Each entry repeats its own day number, which must equal its key: an entry under key 3
        // that says day 4 is a fault.
        if (entry.Day != day)
            return "plan day " + std::to_string(day) + " holds day " + std::to_string(entry.Day);
        if (!engine::EnumIsDefined(entry.EventType) || !engine::EnumIsDefined(entry.Catalog))
            return "plan day " + std::to_string(day) + " holds an unknown event kind";
    }
    using R = RandomEventType;
    using F = RandomEventLuckType;
    using C = ChoiceEventLuckType;
    using B = EventBuffRarity;
    // Each of these lists serves as both the allowed and the required keys, so a map passes only
    // with exactly this set.
    const auto randomKeys = {R::FortuneLuck, R::BadLuck};
    const auto fortuneKeys = {F::NormalFortune, F::MinorFortune, F::BigFortuneResources, F::BigFortuneSkill};
    const auto choiceKeys = {C::Normal, C::BigFortuneLuck, C::BadLuck};
    if (!RatesHold(days.DctRandomEventRate, randomKeys, randomKeys))
        return "DctRandomEventRate is not the odds table";
    if (!RatesHold(days.DctFortuneRate, fortuneKeys, fortuneKeys))
        return "DctFortuneRate is not the odds table";
    if (!RatesHold(days.DctChoiceEventRate, choiceKeys, choiceKeys))
        return "DctChoiceEventRate is not the odds table";
    // Nothing is required here, so a map with only Common passes, while an empty one or one with
    // any other rarity fails.
    if (!RatesHold(days.DctRandomSkillRate, {B::Common, B::Legendary, B::Mythical}, {}))
        return "DctRandomSkillRate is not the odds table";
    // An empty list passes, as it does for the stat sheet's lists below.
    if (!AllDefined(days.PoolChoiceEventAppeared)) return "PoolChoiceEventAppeared holds an unknown kind";

    // A single NaN or infinity would spread through later arithmetic, so one such amount rejects
    // the run.
    if (!std::isfinite(stats.Dmg) || !std::isfinite(stats.MaxHp) || !std::isfinite(stats.CurrentHp) ||
        !std::isfinite(stats.FoodConsumeFactor) || !std::isfinite(stats.HpRateRestoreAfterBattle) ||
        !std::isfinite(stats.HpRateRestoreLevelUp) || !std::isfinite(stats.ExpBonusFactor))
        return "the stat sheet holds an amount that is not finite";
    if (!AllDefined(stats.ListSurvivorRecruited) || !AllDefined(stats.ListSkillUnlocked) ||
        !AllDefined(stats.ListBuffAll) || !AllDefined(stats.ListSkillBuff))
        return "the stat sheet holds an unknown id";
    // Only the ids are checked; the counts are accepted as they are.
    for (const auto& [id, count] : stats.DctEventSkillBuffReceived)
        if (!engine::EnumIsDefined(id)) return "the stat sheet holds an unknown skill buff";
    return {};
}

bool PlayerSaveData::IsSavedRunValid() const {
    if (!_model || !_model->DaySystemData || !_model->StatData) return false;
    // The verdict is reused while both the model object and its Version are unchanged. The pointer
    // is part of the key because a replaced model could carry the same Version. Code that edits a
    // snapshot in place without a new Version still gets the old verdict.
    if (_checkedModel == _model.get() && _checkedVersion == _model->Version) return _checkedValid;
    const std::string fault = FindRunFault(*_model->DaySystemData, *_model->StatData);
    _checkedModel = _model.get();
    _checkedVersion = _model->Version;
    _checkedValid = fault.empty();
    // Reached only after a fresh check, so repeated questions about the same state do not repeat
    // the line.
    if (!_checkedValid) engine::Debug::LogError("Saved run cannot be resumed: " + fault);
    return _checkedValid;
}

}  // namespace Vantor
