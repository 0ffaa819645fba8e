// UIDialogControllerPanel: placeholder bodies keeping the answer protocol, replaced by the panel.
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"

#include "engine/task/Waits.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"

namespace Vantor {

void UIDialogControllerPanel::Init() {
    _dialogItems.clear();
    _currentShowDay = 0;
    _result = SelectionState::Waiting;
}

engine::Task<SelectionState> UIDialogControllerPanel::PushADialog(std::shared_ptr<DialogModel> dialog) {
    dialog->ShowDay = dialog->Day > _currentShowDay;
    if (dialog->ShowDay) _currentShowDay = dialog->Day;
    _dialogItems.push_back(dialog);
    if (_result != SelectionState::ForceStop) _result = SelectionState::Waiting;
    if (dialog->DialogType == DialogType::None) co_return _result;
    co_return co_await ListenSelectOption(true);
}

engine::Task<SelectionState> UIDialogControllerPanel::ListenSelectOption(bool) {
    while (_result == SelectionState::Waiting) co_await engine::NextFrame();
    co_return _result;
}

void UIDialogControllerPanel::ShowConfirmButton(const std::string&) {}
void UIDialogControllerPanel::ShowNextDayButton() {}
engine::Task<void> UIDialogControllerPanel::ShowWarning(std::string) { co_return; }
void UIDialogControllerPanel::ForceStop() { _result = SelectionState::ForceStop; }
void UIDialogControllerPanel::OnFirstOptionClick() {
    if (_result != SelectionState::ForceStop) _result = SelectionState::FirstOption;
}
void UIDialogControllerPanel::OnSecondOptionClick() {
    if (_result != SelectionState::ForceStop) _result = SelectionState::SecondOption;
}
void UIDialogControllerPanel::OnConfirmClick() { OnSecondOptionClick(); }
void UIDialogControllerPanel::OnNextDayClick() {
    if (auto* d = _daySystem.Get()) d->NextDay().Forget();
}

}  // namespace Vantor
