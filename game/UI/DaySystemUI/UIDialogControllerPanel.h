// UIDialogControllerPanel: the battle screen's dialog feed with the answer buttons of the newest line,
// the next-day button, the battle warning banner, the luck sparks, the gold flight and the idle hand.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "game/DaySystem/EventStatRewardModel.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class GameObject;
class Image;
class RecycledListView;
class Text;
class Transform;
}  // namespace engine
namespace Orvik {
class UIZunToggle;
class ZunToggle;
}  // namespace Orvik

namespace Vantor {

class ButtonSparkRenderer;
class DaySystemManager;
class DialogModel;
class TextWarningRenderer;
class UIBattlePopup;
class UIDialogItem;
class UIEventStat;
class UIVantorButton;

// One answer for the whole panel: lines are pushed one at a time (the day loop queues them).
class UIDialogControllerPanel : public engine::Behaviour {
  public:
    UIDialogControllerPanel() = default;
    UIDialogControllerPanel(const UIDialogControllerPanel&) = default;

    // Scene-set.
    engine::Ref<UIBattlePopup> _popup;
    engine::Ref<DaySystemManager> _daySystem;
    engine::Ref<engine::RecycledListView> _loopListView;
    engine::Ref<engine::GameObject> _prefabDialog;  // row template carrying a UIDialogItem
    engine::Ref<Orvik::UIZunToggle> _tglSingleButton;
    engine::Ref<Orvik::UIZunToggle> _tglChoiceOption;
    engine::Ref<Orvik::ZunToggle> _tglNextDay;
    engine::Ref<Orvik::ZunToggle> _tglConfirm;
    engine::Ref<Orvik::ZunToggle> _tglBattle;
    engine::Ref<Orvik::ZunToggle> _tglAcceptDecline;
    engine::Ref<Orvik::ZunToggle> _tglRiskyConfirm;
    engine::Ref<Orvik::ZunToggle> _tglStatOptions;
    engine::Ref<Orvik::UIZunToggle> _tglNextDayEnable;
    engine::Ref<Orvik::UIZunToggle> _tglNextDayDisable;
    engine::Ref<UIVantorButton> _btnBattle;
    engine::Ref<UIVantorButton> _btnConfirm;
    engine::Ref<engine::Text> _tmpButtonConfirm;
    engine::Ref<engine::Text> _tmpButtonChoiceAccept;
    engine::Ref<engine::Text> _tmpButtonChoiceDecline;
    engine::Ref<engine::Text> _tmpRiskyBtnName;
    engine::Ref<engine::Text> _tmpRiskyBtnDecline;
    engine::Ref<engine::Text> _tmpRiskyBtnRate;
    engine::Ref<UIEventStat> _uiStatOption1;
    engine::Ref<UIEventStat> _uiStatOption2;
    engine::Ref<engine::Text> _tmpStatOption1;
    engine::Ref<engine::Text> _tmpStatOption2;
    engine::Ref<engine::Image> _outlineWhite;  // drawn by fill amount
    engine::Ref<engine::Image> _outlineYellow;
    engine::Ref<ButtonSparkRenderer> _normalVFX;
    engine::Ref<ButtonSparkRenderer> _minorFortuneVFX;
    engine::Ref<ButtonSparkRenderer> _bigFortuneVFX;
    engine::Ref<ButtonSparkRenderer> _badLuckVFX;
    engine::Ref<TextWarningRenderer> _warningVFX;
    engine::Ref<engine::GameObject> _tutHand;
    engine::Ref<engine::GameObject> _goldIconPrefab;
    engine::Ref<engine::Transform> _goldStartPos;  // start of the gold flight, parent of the icons

    float _goldSpread = 0.1f;  // world units each gold icon's start may stray on x and y

    // The day loop's side.
    // Clears the feed, ends a stop of the run before, and starts the idle-hand counter.
    void Init();
    // Appends the line, plays the sparks of a new day, shows the line's buttons and completes with the
    // answer (Waiting for a line without buttons). Once the run is stopped it completes with ForceStop
    // at once, the line still appended. Completes with ForceStop when the panel is destroyed.
    engine::Task<SelectionState> PushADialog(std::shared_ptr<DialogModel> dialog);
    // Waits (once a frame) for the answer to the buttons shown; ForceStop at once after a stop.
    engine::Task<SelectionState> ListenSelectOption(bool hideAfterSelect);
    void ShowConfirmButton(const std::string& txtButton);
    void ShowNextDayButton();
    // The banner plays for 5 s of scaled time.
    engine::Task<void> ShowWarning(std::string warningAnim);
    // The answer becomes ForceStop whatever it held, and stays so until the next Init.
    void ForceStop();

    // Button handlers, bound in the scene. Answers never replace ForceStop.
    void OnFirstOptionClick();
    void OnSecondOptionClick();
    void OnConfirmClick();
    // Ignored while the next-day button shows its disabled look (its animation or a day under way).
    void OnNextDayClick();

    // The rows. Each does nothing while its row and its container are both up already (labels are
    // kept), except that a battle row still up makes its button tappable again.
    void ShowToggleBattle();
    void ShowTglAcceptDecline(const std::string& txtAccept, const std::string& textDecline);
    void ShowTglRiskyEncounter(const std::string& txtAccept, const std::string& txtDecline, float rate);
    void ShowTglMultiOptions(const EventStatRewardModel& option1, const EventStatRewardModel& option2,
                             const std::string& nameOpt1, const std::string& nameOpt2);
    // Slides both containers down and hides them (0.1 s).
    void HideAllToggle();

    engine::Task<void> PlayAnimButtonSpark(LuckType luck);
    // `delay` in milliseconds of scaled time.
    engine::Task<void> PlaySparkAnimation(engine::Ref<ButtonSparkRenderer> vfx, std::string sfxName,
                                          int32_t delay);
    engine::Task<void> AnimNextDayButton();
    // World positions; icons come from the pool (oldest first) or are made under `_goldStartPos`.
    void ShowGoldIcons(engine::Vector3 startPosition, engine::Vector3 targetPosition, int32_t iconCount);
    engine::Vector3 GetRandomStartPosition(engine::Vector3 startPosition) const;
    void SetupListView();
    // Fills the row object the list view shows for line `index`; null outside the feed.
    UIDialogItem* OnGetItemByIndex(engine::GameObject* row, int32_t index);

    void OnEnable() override;
    void OnDestroy() override;

    SelectionState Result() const { return _result; }
    const std::vector<std::shared_ptr<DialogModel>>& DialogItems() const { return _dialogItems; }
    // Idle gold icons, oldest first.
    size_t GoldIconPoolSize() const { return _goldIconPool->size(); }
    bool IdleCounterRunning() const { return _startCount; }

  private:
    engine::Routine MoveGoldIcon(engine::Ref<engine::GameObject> icon, engine::Vector3 targetPosition);
    engine::Routine CountShowTutHand();
    engine::Task<void> NextDayAfterAnim();
    // The shared steps of the six row operations.
    bool RowUp(Orvik::ZunToggle* row, Orvik::UIZunToggle* container) const;
    void SlideUpBegin(Orvik::UIZunToggle* container);
    void SlideUpEnd(Orvik::UIZunToggle* container);
    void RestartIdleCounter();
    void ShowStatOptions(const EventStatRewardModel* option1, const EventStatRewardModel* option2,
                         const std::string& nameOpt1, const std::string& nameOpt2);
    void StopIdleHand();

    engine::NotCloned<std::deque<engine::Ref<engine::GameObject>>> _goldIconPool;
    engine::NotCloned<std::vector<std::shared_ptr<DialogModel>>> _dialogItems;
    engine::NotCloned<bool> _isInit;
    engine::NotCloned<int32_t> _currentShowDay;
    engine::NotCloned<bool> _haveNewDialogAnimToShow;
    engine::NotCloned<float> _timeShowTutHand;
    engine::NotCloned<bool> _startCount;
    engine::NotCloned<SelectionState> _result;
    engine::NotCloned<bool> _runStarted;  // Init ran: the idle counter belongs to this panel's life
    engine::NotCloned<engine::RoutineHandle> _tutHandRoutine;
};

}  // namespace Vantor
