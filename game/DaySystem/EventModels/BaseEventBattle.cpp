// BaseEvent: the battle actions: a battle day's hand-over to the wave battle, the encounter battle and
// the risky encounter.
#include <charconv>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigBattle.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRiskyEncounterBattle.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/DaySystem/EventModels/BaseEvent.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/VantorUtils.h"

namespace Vantor {

namespace {

// Runs the fights of a day. BattleAction picks the battle, announces it, plays it and shows the
// gold it brought; the encounter and the risky encounter are question rounds that may end in that
// same action with the hard rate on. ShowLine carries the dialogs and hands back the player's
// answer, and each action turns a stop into the event's force-stop flag where it acts on one.
// BattleAction also rewrites the day's event id and type, so callers take a copy of the id first.
double GoldBalance() {
    auto* data = PlayerDataManager::GetReady();
    return data && data->Gold ? data->Gold->Value() : 0.0;
}

// A plain decimal number: a whole number has no decimal point.
std::string PlainNumber(double value) {
    // to_chars would write "inf" or "nan" here, which is no number for a stat.
    if (!std::isfinite(value)) return "0";
    // Fixed notation writes out every digit, so a value such as 1e70 doesn't fit in 64 characters
    // and comes back as "0".
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    std::string text(buf, end);
    // Only text with a point is trimmed; without this test "100" would shrink to "1".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // Negative zero prints as "-0", so it is turned into plain "0".
    return text == "-0" ? "0" : text;
}

// Only describes the amount for a dialog line; it credits nothing to the player.
std::shared_ptr<EventStatRewardList> GoldReward(double gold) {
    EventStatRewardModel reward;
    reward.StatType = EventStatsReward::Gold;
    reward.NumStr = PlainNumber(gold);
    return std::make_shared<EventStatRewardList>(EventStatRewardList{reward});
}

void PlaySfx(const std::string& name) {
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlaySFX(name);
}

// Both fades start one after the other with the same length, so the tracks cross over. Without an
// audio manager the battle simply runs without music.
void SwapMusic(const std::string& from, const std::string& to) {
    if (auto* audio = Orvik::AudioManager::Instance()) {
        audio->FadeOut(from, 0.4f);
        audio->FadeIn(to, 0.4f);
    }
}

}  // namespace

// Leaves the force-stop flag alone: the answer goes back to the caller, which decides what a stop
// means at that point.
engine::Task<SelectionState> BaseEvent::ShowLine(std::string dialogId,
                                                 std::shared_ptr<EventStatRewardList> rewards,
                                                 float riskyRate) {
    DaySystemManager* days = _daySystem.Get();
    if (days == nullptr || !_dayEvent) co_return SelectionState::ForceStop;
    auto line = std::make_shared<DialogModel>(std::move(dialogId), _dayEvent->Day, LuckType::Normal, nullptr,
                                              std::move(rewards));
    // The constructor takes no risk value, so it is set here, before the line is handed to the day
    // loop.
    line->RiskyRate = riskyRate;
    co_return co_await days->ShowNewDialog(std::move(line));
}

engine::Task<void> BaseEvent::BattleAction(bool isHardRateBattle) {
    // Holds the event for as long as this coroutine is suspended, even if the day loop lets go of
    // it meanwhile.
    auto keep = weak_from_this().lock();
    DaySystemManager* days = _daySystem.Get();
    if (days == nullptr || !_dayEvent) co_return;

    // 1-2. The day's battle and its kind, from its last wave.
    _dayEvent->EventID = days->RandomBattleEvent();
    std::string warning = "enemy";
    const ConfigBattle* battles = ConfigManager::Battle();
    const auto* waves = battles ? battles->GetLstWaveOfBattle(_dayEvent->EventID) : nullptr;
    if (waves && !waves->empty()) {
        // Only the last wave decides, and bosses are tested first: one boss beside three elites
        // makes a boss battle, while an elite in an earlier wave alone leaves it an ordinary one.
        const ConfigBattleRecord& last = *waves->back();
        if (last.BossQuantity > 0) {
            _dayEvent->EventType = EventType::BossBattle;
            warning = "boss";
        } else if (last.EliteQuantity > 0) {
            _dayEvent->EventType = EventType::EliteBattle;
            warning = "elite";
        } else {
            _dayEvent->EventType = EventType::Battle;
        }
    }

    // 3. The announcement; every answer but a stop starts the battle.
    if (co_await ShowLine(_dayEvent->EventID) == SelectionState::ForceStop) {
        _forceStopEvent = true;
        co_return;
    }
    // Read again after the wait, since the day loop may have gone while the announcement was open.
    days = _daySystem.Get();
    BattleManager* battle = BattleManager::Instance();
    if (days == nullptr) co_return;
    if (!waves || waves->empty() || battle == nullptr) {
        // Data the check refuses: the day goes on without a battle rather than hang.
        engine::Debug::LogError("Battle \"" + _dayEvent->EventID + "\" has no waves; the day has no battle");
        co_return;
    }

    // 4-6. Sound, music, warning.
    PlaySfx("sfx_battle_start");
    const std::string chapter = std::to_string(days->CurrentChapter());
    // The chapter number completes the track names: chapter 2 gives "bg_idle_chapter2" and
    // "bg_battle_chapter2".
    const std::string idleMusic = "bg_idle_chapter" + chapter;
    const std::string battleMusic = "bg_battle_chapter" + chapter;
    SwapMusic(idleMusic, battleMusic);
    // Not awaited, so the battle is started without waiting for the warning to finish.
    days->ShowWarning(warning).Forget();

    // 7-8. The battle.
    const double goldBefore = GoldBalance();
    battle->Play(_dayEvent->EventID, days->CurrentChapter(), days->CurrentDay(), isHardRateBattle);
    const bool won = co_await battle->ListeningBattleResult();

    // A defeat skips the win sound, the healing and the reward line, but the idle music still has
    // to come back.
    if (!won) {
        SwapMusic(battleMusic, idleMusic);
        co_return;
    }
    PlaySfx("sfx_battle_end");
    if (const auto& sheet = battle->GetStatsManager()) sheet->RestoreHpAfterBattle();
    auto rewards = GoldReward(GoldBalance() - goldBefore);
    co_await ShowLine(std::string("BattleReward"), std::move(rewards));
    // Placed after the awaited reward line, so the battle track plays on until that line is
    // answered.
    SwapMusic(battleMusic, idleMusic);
}

// The three start actions share one body by default: BattleAction reads the kind of battle from
// the waves, not from which of them was called. Being virtual, each can still be overridden alone.
engine::Task<void> BaseEvent::StartBattleAction(bool hard) {
    co_await BattleAction(hard);
}
engine::Task<void> BaseEvent::StartEliteBattleAction(bool hard) {
    co_await BattleAction(hard);
}
engine::Task<void> BaseEvent::StartBossBattleAction(bool hard) {
    co_await BattleAction(hard);
}

engine::Task<void> BaseEvent::EncounterBattleAction() {
    auto keep = weak_from_this().lock();
    if (!_dayEvent) co_return;
    // A copy, because BattleAction replaces the day's EventID with that of the battle; the dialog
    // names here are all built from the event's own id.
    const std::string id = _dayEvent->EventID;
    co_await ShowLine(id + "_Encounter");
    co_await ShowChoiceEventNPC();
    const SelectionState answer = co_await ShowLine(id);
    if (answer == SelectionState::ForceStop) {
        _forceStopEvent = true;
        co_return;
    }
    // The visitor leaves on either answer, before the battle begins or the avoiding line appears.
    if (BattleManager* battle = BattleManager::Instance()) co_await battle->SetupNPCLeaving();
    // The second option is the fight, at the hard rate; every other answer that isn't a stop
    // avoids it.
    if (answer == SelectionState::SecondOption) {
        co_await BattleAction(true);
        co_return;
    }
    co_await ShowLine(id + "_AvoidBattle");
}

engine::Task<void> BaseEvent::RiskyEncounterAction() {
    auto keep = weak_from_this().lock();
    if (!_dayEvent) co_return;
    const std::string id = _dayEvent->EventID;
    const ConfigRiskyEncounterBattle* table = ConfigManager::RiskyEncounterBattle();
    const ConfigRiskyEncounterBattleRecord* row = table ? table->GetById(id) : nullptr;
    if (row == nullptr) engine::Debug::LogError("No ConfigRiskyEncounterBattle row for \"" + id + "\"");
    // A missing row becomes rate 0 with no rewards, so the first time the player goes on leads to
    // the battle.
    const float battleRate = row ? row->BattleRate : 0.f;
    const EventStatRewardList rewards = row ? row->GetListReward() : EventStatRewardList{};

    // Counts the rewards given. It is the index of the next one and, once raised, the number in
    // its dialog name: rewards[0] is shown by "_Reward1".
    int32_t count = 0;
    SelectionState last = co_await ShowLine(id, nullptr, battleRate);
    while (count <= 2) {
        if (last == SelectionState::ForceStop) {
            _forceStopEvent = true;
            co_return;
        }
        if (last != SelectionState::SecondOption) {
            co_await ShowLine(id + "_Leave");
            co_return;
        }
        const float r = VantorUtils::GetRandomFloat(0, 1);
        // With two rewards in the row, a third attempt has count 2 and goes to battle whatever the
        // draw was.
        if (r <= battleRate || static_cast<size_t>(count) >= rewards.size()) {
            // A row with fewer rewards than encounters turns the missing ones into the battle.
            co_await ShowLine(id + "_Battle");
            co_await BattleAction(true);
            co_return;
        }
        const EventStatRewardModel& reward = rewards[static_cast<size_t>(count)];
        // Applied before its line is shown, so the player already has the reward while deciding
        // whether to go on.
        if (BattleManager* battle = BattleManager::Instance()) battle->UpdateStat(reward);
        ++count;
        auto shown = std::make_shared<EventStatRewardList>(1, reward);
        // This line both shows the reward and asks the next question. A third reward brings count
        // to 3 and ends the loop, so no more than three are given.
        last = co_await ShowLine(id + "_Reward" + std::to_string(count), std::move(shown));
    }
}

}  // namespace Vantor
