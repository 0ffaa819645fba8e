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
class UIEventStat;
class UIVantorButton;

// One answer for the whole panel: lines are pushed one at a time (queued when several arrive).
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

    // The day loop's side.
    void Init();
    engine::Task<SelectionState> PushADialog(std::shared_ptr<DialogModel> dialog);
    engine::Task<SelectionState> ListenSelectOption(bool hideAfterSelect);
    void ShowConfirmButton(const std::string& txtButton);
    void ShowNextDayButton();
    engine::Task<void> ShowWarning(std::string warningAnim);
    // The answer becomes ForceStop whatever it held, and stays so until the next Init.
    void ForceStop();

    // Button handlers, bound in the scene.
    void OnFirstOptionClick();
    void OnSecondOptionClick();
    void OnConfirmClick();
    void OnNextDayClick();

    SelectionState Result() const { return _result; }
    const std::vector<std::shared_ptr<DialogModel>>& DialogItems() const { return _dialogItems; }

  private:
    std::deque<engine::GameObject*> _goldIconPool;
    std::vector<std::shared_ptr<DialogModel>> _dialogItems;
    bool _isInit = false;
    int32_t _currentShowDay = 0;
    bool _haveNewDialogAnimToShow = false;
    float _timeShowTutHand = 0;
    bool _startCount = false;
    SelectionState _result = SelectionState::Waiting;
};

}  // namespace Vantor
