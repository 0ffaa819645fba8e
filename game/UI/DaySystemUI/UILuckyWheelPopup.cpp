// UILuckyWheelPopup: the wheel's slots, its one spin, the prize applied to the run and shown.
#include "game/UI/DaySystemUI/UILuckyWheelPopup.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRiskyWheel.h"
#include "game/DataAssets/LuckySpriteDatabase.h"
#include "game/DaySystem/PayableStat.h"
#include "game/UI/DaySystemUI/UIEventStat.h"
#include "game/VantorUtils.h"

namespace Vantor {

namespace {

// Runs one spin of a prize wheel per showing. Showing resets the state and copies the rows of the
// chosen table; a click draws the slot first, and the animation then turns the disk to it before
// the prize is granted. _isSpinning and _spinCount gate the input: a click needs a spin left,
// while closing needs none left and no spin running. The coroutines hold a Ref to the popup and
// test it before using the popup again after a wait, since it may be gone by then.
void PlaySfx(const std::string& name) {
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlaySFX(name);
}

}  // namespace

void UILuckyWheelPopup::OnShowing() {
    UIPopup::OnShowing();
    // Returns before _param and the rows are touched, because ShowReward still indexes those rows
    // when the running spin stops.
    if (_isSpinning) {
        engine::Debug::LogWarning("LuckyWheel shown again while it spins; the new wheel is ignored");
        return;
    }
    PlaySfx("sfx_spin_appear");
    const Param* p = ParameterAs<Param>();
    if (p == nullptr && !Parameter->has_value())
        engine::Debug::LogError("LuckyWheel shown without a wheel to spin");
    _param = p ? *p : Param{};
    // Must come before SetupListReward, which sets the count to 0 for a wheel without rows; in the
    // other order such a popup could never be closed.
    _spinCount = 1;
    _lastPrize = std::nullopt;
    SetupListReward();
    if (engine::GameObject* button = _btnStart.Get()) button->SetActive(!_lstLuckyWheelRecord->empty());
    if (engine::GameObject* panel = _rewardPanel.Get()) panel->SetActive(false);
}

void UILuckyWheelPopup::SetupListReward() {
    if (engine::RectTransform* disk = _diskReward.Get()) {
        engine::KillTweens(disk);
        disk->SetLocalEulerAngles({0, 0, 0});
    }
    // Follows the disk's reset because the placement reads the disk's current angle.
    PlaceSlotLabels();
    _lstLuckyWheelRecord->clear();
    const ConfigLuckyWheel::RecordList* rows = nullptr;
    if (_param.IsRiskySpin) {
        if (const ConfigRiskyWheel* table = ConfigManager::RiskyWheel())
            rows = table->GetListRewardById(_param.SpinEventId);
    } else if (const ConfigLuckyWheel* table = ConfigManager::LuckyWheel()) {
        rows = table->GetListRewardById(_param.SpinEventId);
    }
    if (rows != nullptr)
        for (const ConfigLuckyWheelRecord* row : *rows)
            if (row) _lstLuckyWheelRecord->push_back(*row);
    const std::string wheel = std::string(_param.IsRiskySpin ? "ConfigRiskyWheel" : "ConfigLuckyWheel") +
                              " \"" + _param.SpinEventId + "\"";
    if (_lstLuckyWheelRecord->empty()) {
        // Nothing to spin: the popup can be closed at once.
        engine::Debug::LogError(wheel + " has no rows; the wheel cannot spin");
        _spinCount = 0;
    }
    if (_lstLuckyWheelRecord->size() > static_cast<std::size_t>(kSlotCount)) {
        engine::Debug::LogError(wheel + " has " + std::to_string(_lstLuckyWheelRecord->size()) +
                                " rows; the wheel shows the first " + std::to_string(kSlotCount));
        // Dropped rows cannot be drawn either: of 8 rows, only 0 to 5 stay in the list that
        // OnSpinClick counts.
        _lstLuckyWheelRecord->resize(kSlotCount);
    }
    // Rows and labels may differ in number. With 4 rows and 6 labels, labels 4 and 5 get no stat
    // and are hidden.
    const std::size_t count = std::min(_lstLuckyWheelRecord->size(), _lstItemReward.size());
    for (std::size_t i = 0; i < _lstItemReward.size(); ++i) {
        UIEventStat* label = _lstItemReward[i].Get();
        if (!label) continue;
        std::optional<EventStatRewardModel> stat;
        if (i < count) {
            stat = VantorUtils::ConvertStringToEventStatReward((*_lstLuckyWheelRecord)[i].Reward);
            if (!stat)
                engine::Debug::LogError(wheel + " slot " + std::to_string(i) + ": \"" +
                                        (*_lstLuckyWheelRecord)[i].Reward + "\" is not one stat change");
        }
        label->gameObject()->SetActive(stat.has_value());
        if (stat) label->Setup(*stat);
    }
}

void UILuckyWheelPopup::PlaceSlotLabels() {
    const engine::RectTransform* disk = _diskReward.Get();
    const float turned = disk ? disk->localEulerAngles().z : 0.f;
    const engine::Vector3 centre = disk ? disk->localPosition() : engine::Vector3{0, 0, 0};
    for (std::size_t i = 0; i < _lstItemReward.size(); ++i) {
        UIEventStat* label = _lstItemReward[i].Get();
        if (!label) continue;
        // Clockwise from the top; the disk turns counter-clockwise.
        const float deg = static_cast<float>(i) * kSlotAngle - turned;
        const float rad = deg * 3.14159265f / 180.f;
        // Sine goes to x and cosine to y because the angle starts at the top. With the disk at
        // rest, slot 1 is at 60 degrees, about 229 right of and 132 above the centre; once the
        // disk has turned 60, its angle is 0 and it sits at the top.
        label->transform()->SetLocalPosition(
            {centre.x + _slotRadius * std::sin(rad), centre.y + _slotRadius * std::cos(rad), centre.z});
    }
}

void UILuckyWheelPopup::OnCloseClick() {
    // An unused spin blocks closing, so the player has to take the prize first; a wheel without
    // rows has a count of 0 and passes.
    if (_isSpinning || _spinCount > 0) return;
    UIPopup::OnCloseClick();
}

void UILuckyWheelPopup::OnSpinClick() {
    if (_isSpinning || _spinCount <= 0) return;
    // Counts rows, not labels, so a wheel of 4 rows is drawn among slots 0 to 3.
    const int slots = std::min(static_cast<int>(_lstLuckyWheelRecord->size()), kSlotCount);
    if (slots <= 0) return;
    PlaySfx("sfx_spin_appear");
    // The flag and the count both change before the spin is started, so a second click is turned
    // away at the top.
    _isSpinning = true;
    if (engine::GameObject* button = _btnStart.Get()) button->SetActive(false);
    _spinCount = _spinCount - 1;
    // Every slot has the same chance, whatever the rows' rates.
    const int index = engine::Random::Range(0, slots);
    Spin(index).Forget();
}

engine::Task<void> UILuckyWheelPopup::Spin(int index) {
    engine::Ref<UILuckyWheelPopup> self(this);
    co_await AnimSpinTheWheel(static_cast<float>(index) * kSlotAngle);
    UILuckyWheelPopup* popup = self.Get();
    if (!popup) co_return;
    popup->ShowReward(index);
    // Reached even when ShowReward returns early on a bad row; otherwise the popup would stay
    // locked, as closing is refused while this is set.
    popup->_isSpinning = false;
}

engine::Task<void> UILuckyWheelPopup::AnimSpinTheWheel(float stopAngle) {
    engine::Ref<UILuckyWheelPopup> self(this);
    PlaySfx("sfx_spin");
    if (engine::RectTransform* disk = _diskReward.Get()) disk->SetLocalEulerAngles({0, 0, 0});
    PlaceSlotLabels();
    // The disk starts from 0, so slot 2 has 120 + 1080 = 1200 degrees to cover.
    float remaining = stopAngle + kExtraTurns;
    float speed = kStartSpeed;
    while (remaining > 0) {
        const float dt = engine::Time::deltaTime();
        // Speed loses about one degree per second for each degree turned, so over the last 320
        // degrees it falls from 360 to roughly 40. The floor matters for a long frame: a dt of 1
        // or more would bring the speed to zero or below and the loop might not end.
        if (remaining < kSlowDownFrom) speed = std::max(speed - speed * dt, kMinSpeed);
        remaining -= speed * dt;
        // The popup is known to exist here: the coroutine has either just started or passed the
        // check after the last frame's wait.
        if (engine::RectTransform* disk = self->_diskReward.Get()) {
            engine::Vector3 angles = disk->localEulerAngles();
            angles.z += speed * dt;
            disk->SetLocalEulerAngles(angles);
        }
        self->PlaceSlotLabels();
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    co_await engine::Delay(kHoldSeconds);
}

void UILuckyWheelPopup::ShowReward(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _lstLuckyWheelRecord->size()) {
        engine::Debug::LogError("LuckyWheel drew slot " + std::to_string(index) + " of a wheel of " +
                                std::to_string(_lstLuckyWheelRecord->size()) + " rows");
        return;
    }
    const ConfigLuckyWheelRecord& row = (*_lstLuckyWheelRecord)[static_cast<std::size_t>(index)];
    // Parsed again from the row, as the labels give back no model. The same converter is used as
    // for the labels, so a slot hidden there for its reward text ends at the error below.
    const std::optional<EventStatRewardModel> change =
        VantorUtils::ConvertStringToEventStatReward(row.Reward);
    if (!change) {
        engine::Debug::LogError("LuckyWheel slot " + std::to_string(index) + ": \"" + row.Reward +
                                "\" is not one stat change; nothing is granted");
        return;
    }
    // Cut to what the run holds before it is applied, so the panel shows what was taken.
    const EventStatRewardModel prize = PayableStat(*change);
    _lastPrize = prize;
    if (UIEventStat* shown = _rewardGet.Get()) shown->Setup(prize);
    if (engine::Image* title = _imgTitle.Get()) {
        const LuckySpriteModel* entry =
            _spriteTitleDatabase ? _spriteTitleDatabase->GetSprite(row.LuckType) : nullptr;
        if (!entry || !entry->Icon)
            engine::Debug::LogError("LuckyWheel has no title picture for luck " +
                                    engine::EnumName(row.LuckType));
        title->SetSprite(entry ? entry->Icon : nullptr);
        // Switched off when the luck type has no picture, so a title from an earlier showing
        // cannot stay visible.
        title->SetEnabled(entry && entry->Icon);
    }
    if (BattleManager::IsInstanceValid())
        BattleManager::Instance()->UpdateStat(prize);
    else
        engine::Debug::LogError("LuckyWheel has no battle manager to grant its prize");
    PlaySfx("sfx_reward");
    if (engine::GameObject* panel = _rewardPanel.Get()) {
        engine::Transform* t = panel->transform();
        engine::KillTweens(t);
        // Set to zero before the panel is activated, so it never appears at full size ahead of the
        // pop; an older tween is killed first because it would go on writing the scale.
        t->SetLocalScale({0, 0, 0});
        panel->SetActive(true);
        engine::ScaleTo(t, 1.f, kPrizeSeconds);
    }
}

}  // namespace Vantor
