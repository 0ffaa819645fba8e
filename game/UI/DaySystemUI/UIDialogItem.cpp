// UIDialogItem: filling a feed row, its entry animation and the big-fortune roll.
#include "game/UI/DaySystemUI/UIDialogItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "game/DataAssets/BackgroundDialogDatabase.h"
#include "game/DaySystem/DialogModel.h"
#include "game/UI/DaySystemUI/UIEventStat.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

namespace {

// Times are in seconds. The unfold tween and the wait at the end of the roll have the same length,
// so change them together or the roll's task will complete before or after the list is open.
constexpr float kPopSeconds = 0.4f;
constexpr float kUnfoldSeconds = 0.1f;
constexpr double kUnfoldWait = 0.1;

// Rows for these stats are still generated and filled, then switched off, so row i keeps matching
// list entry i.
bool HiddenInList(EventStatsReward stat) {
    return stat == EventStatsReward::SelectedSkill || stat == EventStatsReward::RandomSkill ||
           stat == EventStatsReward::RandomSurvivor;
}

// Animates just the y scale, so the effect depends on AnimNewDialog having flattened the panel to
// y 0 first.
void UnfoldRewards(engine::GameObject* panel) {
    if (!panel) return;
    engine::ScaleYTo(panel->transform(), 1.f, kUnfoldSeconds);
}

}  // namespace

// A null dialog leaves the row as it was. Otherwise the line is stored first, because
// SetupShowReward and AnimNewDialog read it from the row.
void UIDialogItem::Setup(std::shared_ptr<DialogModel> dialog) {
    if (!dialog) {
        engine::Debug::LogError("[UIDialogItem]: no dialog to show");
        return;
    }
    _dialog = dialog;
    if (auto* bg = _imgBackground.Get()) {
        const auto* entry = _bgDatabase ? _bgDatabase->GetSprite(dialog->LuckType) : nullptr;
        if (entry && entry->Icon) {
            const auto b = entry->Icon->border();
            // One non-zero border is enough to choose Sliced, which keeps the sprite's edges
            // unstretched when the row changes size.
            const bool sliced = b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
            bg->SetType(sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
            bg->SetSprite(entry->Icon);
        }
    }
    if (auto* t = _tmpContent.Get()) t->SetText(dialog->Content);

    Orvik::UIZunToggle* look = nullptr;
    switch (dialog->LuckType) {
        case LuckType::MinorFortune:
            look = _tglMinorFortune.Get();
            break;
        case LuckType::BigFortune:
            look = _tglBigFortune.Get();
            break;
        case LuckType::BadLuck:
            look = _tglBadluck.Get();
            break;
        default:
            look = _tglNormal.Get();
            break;
    }
    if (look) look->Show();
    // A big-fortune line reads from its rolling label; a row built again shows the text at rest.
    const bool big = dialog->LuckType == LuckType::BigFortune;
    if (auto* t = _tmpContent.Get()) t->gameObject()->SetActive(!big);
    if (auto* roll = _tmpContentSlotMachine.Get()) {
        roll->gameObject()->SetActive(big);
        if (big) {
            roll->SetText(dialog->Content);
            // A roll moves this label, so a reused row must bring it back to zero, the same spot
            // where the last roll step ends.
            roll->transform()->SetLocalPosition({0, 0, 0});
        }
    }

    if (auto* day = _tmpDay.Get()) {
        day->gameObject()->SetActive(dialog->ShowDay);
        if (dialog->ShowDay) day->SetText("Day " + std::to_string(dialog->Day));
    }
    SetupShowReward();
}

void UIDialogItem::SetupShowReward() {
    auto* panel = _panelListReward.Get();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive until
    // the function returns.
    const auto& list = _dialog ? _dialog.get()->StatRewardsShow : nullptr;
    if (!list || list->empty()) {
        if (panel) panel->SetActive(false);
        return;
    }
    if (panel) panel->SetActive(true);
    auto* gen = _listItemGen.Get();
    if (!gen) return;
    const auto rows = gen->Setup<UIEventStat>(static_cast<int>(list->size()));
    // Bounded by both sizes: with 3 entries and 2 rows, the third entry is skipped.
    for (size_t i = 0; i < rows.size() && i < list->size(); ++i) {
        UIEventStat* row = rows[i];
        if (!row) continue;
        const EventStatRewardModel& entry = (*list)[i];
        // Set both ways, since a row hidden for one entry may later have to show another.
        row->gameObject()->SetActive(!HiddenInList(entry.StatType));
        row->Setup(entry);
    }
}

// Call after Setup, whose stored line decides between the roll and the plain unfold.
void UIDialogItem::AnimNewDialog() {
    auto* bg = _imgBackground.Get();
    auto* panel = _panelListReward.Get();
    if (bg) {
        // Tweens still running from an earlier animation would overwrite the start scale set next.
        engine::KillTweens(bg->transform());
        bg->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    }
    if (panel) {
        engine::KillTweens(panel->transform());
        panel->transform()->SetLocalScale({1, 0, 1});
    }
    const bool big = _dialog && _dialog.get()->LuckType == LuckType::BigFortune;
    // Setup already wrote the final text here; clearing it keeps the result hidden during the pop,
    // until the roll writes its first text.
    if (auto* roll = _tmpContentSlotMachine.Get(); roll && big) roll->SetText("");
    // The row may be destroyed during the pop, so the callback holds a Ref and tests it. It also
    // reads the line at that moment, not the one present when the pop began.
    engine::Ref<UIDialogItem> self(this);
    auto after = [self] {
        UIDialogItem* item = self.Get();
        if (!item) return;
        if (item->_dialog && item->_dialog.get()->LuckType == LuckType::BigFortune)
            item->AnimSlotMachineBigFortune().Forget();
        else
            UnfoldRewards(item->_panelListReward.Get());
    };
    if (!bg) {
        after();
        return;
    }
    engine::ScaleTo(bg->transform(), 1.f, kPopSeconds).SetEase(engine::Ease::OutBack).OnComplete(after);
}

engine::Task<void> UIDialogItem::AnimSlotMachineBigFortune() {
    engine::Ref<UIDialogItem> self(this);
    const std::string content = _dialog ? _dialog.get()->Content : std::string();
    _lstContent = std::vector<std::string>{"BigFortune1", "BigFortune2", "BigFortune3", "BigFortune4",
                                           "BigFortune5", "BigFortune6", "BigFortune7", content};
    engine::Ref<engine::Text> label = _tmpContentSlotMachine;
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlaySFX("sfx_bigfortune_roll");
    // With zero or fewer steps the loop is skipped and the rewards unfold directly.
    const int steps = _numIndexSpin;
    for (int step = 0; step < steps; ++step) {
        UIDialogItem* item = self.Get();
        if (!item) co_return;
        const bool last = step == steps - 1;
        if (!last) {
            // With the default 15 steps and speeds 30 to 1, step 0 runs at 30, step 7 at about
            // 16.5 and step 13 at about 4.9. The last step keeps that 4.9, taking roughly 0.2 s,
            // so the end speed itself is not reached.
            const float k = std::clamp(static_cast<float>(step) / static_cast<float>(steps), 0.f, 1.f);
            item->_currentSpeed = item->_startSpeed + (item->_endSpeed - item->_startSpeed) * k;
        }
        // A speed that cannot move the text (a one-step roll, a bad scene value) ends the step at once.
        const float speed = *item->_currentSpeed;
        const bool moves = std::isfinite(speed) && speed > 0;
        const engine::Vector3 from = item->_posStart;
        const engine::Vector3 to = last ? engine::Vector3{0, 0, 0} : item->_posEnd;
        if (auto* t = label.Get()) {
            // The line's own text is entry 7 of the eight, so in a 15-step roll it passes by once
            // at step 7, steps 8 to 13 repeat the first six texts, and step 14 lands on it.
            t->SetText(last ? (item->_dialog ? item->_dialog.get()->Content : content)
                            : (*item->_lstContent)[static_cast<size_t>(step) % 8]);
            t->transform()->SetLocalPosition(from);
        }
        float progress = 0;
        while (progress < 1) {
            // Clamping makes a long frame stop exactly on the target: speed 30 over 0.05 s gives
            // 1.5, cut to 1.
            progress = moves ? std::clamp(progress + speed * engine::Time::deltaTime(), 0.f, 1.f) : 1.f;
            if (auto* t = label.Get()) t->transform()->SetLocalPosition(from + (to - from) * progress);
            co_await engine::NextFrame();
            // The row can vanish during any wait, so it is tested before the next use; the inner
            // loop works on local copies of the positions and its own label Ref.
            if (!self) co_return;
        }
    }
    UIDialogItem* item = self.Get();
    if (!item) co_return;
    UnfoldRewards(item->_panelListReward.Get());
    co_await engine::Delay(kUnfoldWait);
}

}  // namespace Vantor
