// DaySystemManager: placeholder bodies, replaced by the day loop.
#include "game/DaySystem/DaySystemManager.h"

#include "game/DaySystem/DialogModel.h"
#include "game/UI/DaySystemUI/UIDayProgress.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"

namespace Vantor {

void DaySystemManager::Init() {
    _currentChapter = 1;
    if (auto* p = _uiDayProgress.Get()) p->Setup();
    if (auto* d = _dialogController.Get()) d->Init();
}
void DaySystemManager::LoadProgress() { Init(); }
engine::Task<void> DaySystemManager::NextDay() {
    ++_currentDay;
    if (auto* p = _uiDayProgress.Get()) p->OnNextDay();
    co_return;
}
void DaySystemManager::ForceStop() {
    if (auto* d = _dialogController.Get()) d->ForceStop();
}
engine::Task<SelectionState> DaySystemManager::ShowNewDialog(std::shared_ptr<DialogModel> dialog) {
    if (auto* d = _dialogController.Get()) co_return co_await d->PushADialog(std::move(dialog));
    co_return SelectionState::Waiting;
}
void DaySystemManager::ShowNextDayButton() {
    if (auto* d = _dialogController.Get()) d->ShowNextDayButton();
}
std::shared_ptr<DayEventModel> DaySystemManager::GetDayEventInfo(int32_t day) const {
    auto it = _dctDayEvent.find(day);
    return it == _dctDayEvent.end() ? nullptr : it->second;
}

}  // namespace Vantor
