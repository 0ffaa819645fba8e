// UILuckyWheelPopup: "LuckyWheel", one spin of a six-slot wheel whose slots carry the stat changes of a
// plain or a risky wheel's rows; the drawn slot's change is applied and shown under its luck's title.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Config/ConfigLuckyWheel.h"
#include "game/DaySystem/EventStatRewardModel.h"
#include "game/Enums/TextKeyEnums.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Vantor {

class LuckySpriteDatabase;
class UIEventStat;

class UILuckyWheelPopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::LuckyWheel;
    static constexpr int kSlotCount = 6;
    static constexpr float kSlotAngle = 360.f / kSlotCount;  // slot i stops under the pointer at i x 60
    static constexpr float kExtraTurns = 1080;               // three full turns before the stop angle
    static constexpr float kStartSpeed = 360;                // degrees per second
    static constexpr float kSlowDownFrom = 320;              // degrees left when the wheel starts to slow
    static constexpr float kMinSpeed = 10;
    static constexpr double kHoldSeconds = 0.5;  // the stopped wheel before the prize shows
    static constexpr float kPrizeSeconds = 0.2f;

    struct Param {
        std::string SpinEventId;   // the Id of the wheel's rows
        bool IsRiskySpin = false;  // rows from the risky wheel's table
    };

    UILuckyWheelPopup() = default;

    // Set in the template.
    std::vector<engine::Ref<UIEventStat>> _lstItemReward;  // slot labels on the disk, slot 0 first
    engine::Ref<engine::RectTransform> _diskReward;
    engine::Ref<engine::GameObject> _btnStart;
    engine::Ref<engine::GameObject> _rewardPanel;
    engine::Ref<UIEventStat> _rewardGet;
    engine::Ref<engine::Image> _imgTitle;
    std::shared_ptr<const LuckySpriteDatabase> _spriteTitleDatabase;
    // The labels stay upright over the disk (a label's text does not turn): each frame they are placed
    // at their slot's turned place, this far from the disk's centre, in the disk's parent.
    float _slotRadius = 265;

    // The current showing's rows, in slot order (at most six).
    engine::NotCloned<std::vector<ConfigLuckyWheelRecord>> _lstLuckyWheelRecord;
    engine::NotCloned<bool> _isSpinning;
    engine::NotCloned<int, 1> _spinCount;
    Param _param;

    // A new showing: the showing's wheel on the disk, one spin ready.
    void OnShowing() override;
    // Hides the popup once its spin has ended; refused before it and during it.
    void OnCloseClick() override;
    // The spin button: draws a slot uniformly among the wheel's rows and spins to it, once per showing.
    // Nobody waits for the spin.
    void OnSpinClick();

    // Resets the disk and fills the slot labels from the wheel's rows. A wheel without rows has nothing
    // to spin (the popup may be closed at once); slots past the rows are hidden; rows past six are
    // left out with an error line.
    void SetupListReward();
    // Turns the disk three full turns plus `stopAngle` degrees, slowing down over the last 320, then
    // holds half a second.
    engine::Task<void> AnimSpinTheWheel(float stopAngle);
    // Applies the slot's change to the run and shows it with its luck's title on the prize panel. A loss
    // the run cannot pay in full is applied and shown as what the run had.
    void ShowReward(int index);

    bool IsSpinning() const { return _isSpinning; }
    // The change the last prize applied (as shown), or none before one.
    const std::optional<EventStatRewardModel>& LastPrize() const { return *_lastPrize; }

    // Puts slot label i where the disk's turn has brought slot i: i x 60 degrees clockwise from the top
    // before the turn.
    void PlaceSlotLabels();

  private:
    engine::Task<void> Spin(int index);

    engine::NotCloned<std::optional<EventStatRewardModel>> _lastPrize;
};

}  // namespace Vantor
