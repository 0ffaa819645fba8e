// UIDayProgress: the strip's set-up, its daily advance and its scroll.
#include "game/UI/DaySystemUI/UIDayProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "game/DaySystem/DayEventModel.h"
#include "game/UI/DaySystemUI/UICheckPointProgress.h"
#include "game/UI/DaySystemUI/UINailDayInfo.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

// Builds the strip of checkpoints from the run's day plan and then moves it on as days pass. Setup
// sorts the plan into shown days and nail days, makes one checkpoint per shown day, and replays
// OnNextDay to catch up with a resumed run. _lstDayShow and _lstUICheckPoint are matched by index;
// _currentIndex is the checkpoint being worked through and _nextIndexMove the next one to scroll
// to. OnNextDay updates the current checkpoint, steps to the following one if its day has come,
// and lets MoveToNextRange scroll.
const DaySystemManager::DayPlan* UIDayProgress::Plan() const {
    auto* days = _daySystem.Get();
    return days ? &days->DctDayEvent() : nullptr;
}

int32_t UIDayProgress::CurrentDay() const {
    auto* days = _daySystem.Get();
    return days ? days->CurrentDay() : 0;
}

std::shared_ptr<DayEventModel> UIDayProgress::DayEventInfo(int32_t day) const {
    const auto* plan = Plan();
    if (!plan) return nullptr;
    auto it = plan->find(day);
    return it == plan->end() ? nullptr : it->second;
}

UICheckPointProgress* UIDayProgress::CheckPoint(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(_lstUICheckPoint.size())) return nullptr;
    return _lstUICheckPoint[index].Get();
}

void UIDayProgress::Setup() {
    // Both indexes restart at 0 because UpdateProgressBar replays the passed days from the first
    // checkpoint.
    _currentIndex = 0;
    _nextIndexMove = 0;
    // The order matters: the nail box and the items are both built from the lists filled here.
    SetupListDayShow();
    RefreshNailDay();
    SetupListUIItem();
    if (auto* content = _content.Get()) {
        // A scroll still running would overwrite the start position set next.
        engine::Tweens::Kill(content);
        content->SetLocalPosition({kContentStartX, 0, 0});
    }
    UpdateProgressBar();
}

void UIDayProgress::SetupListDayShow() {
    _lstDayShow.clear();
    _lstEventNail.clear();
    const auto* plan = Plan();
    if (!plan) return;
    for (const auto& [day, entry] : *plan) {
        if (!entry) continue;
        if (entry->IsShow) _lstDayShow.push_back(entry);
        if (entry->IsNail) _lstEventNail.push_back(entry->Day);
    }
}

std::shared_ptr<DayEventModel> UIDayProgress::GetNextNailDay() const {
    if (_lstEventNail.empty()) return nullptr;
    const int32_t today = CurrentDay();
    // This relies on the nail days being in ascending order, as the plan yields them. With nail
    // days 5 and 10, day 5 gives 10, and so does day 12 through the fallback below.
    for (int32_t day : _lstEventNail)
        if (day > today) return DayEventInfo(day);
    return DayEventInfo(_lstEventNail.back());
}

// The next-nail box names _nailDay, or hides without one.
void UIDayProgress::RefreshNailDay() {
    _nailDay = GetNextNailDay();
    auto* box = _uiNailDay.Get();
    if (!box) return;
    box->gameObject()->SetActive(_nailDay != nullptr);
    if (!_nailDay) return;
    box->Setup(_nailDay->EventType, _nailDay->Day);
    box->MarkCurrentDay(_nailDay->Day == CurrentDay());
}

void UIDayProgress::SetupListUIItem() {
    _lstUICheckPoint.clear();
    auto* gen = _lstGen.Get();
    if (!gen) return;
    const int32_t n = static_cast<int32_t>(_lstDayShow.size());
    const auto items = gen->Setup<UICheckPointProgress>(n);
    const int32_t today = CurrentDay();
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(items.size()); ++i) {
        UICheckPointProgress* item = items[i];
        _lstUICheckPoint.emplace_back(item);
        if (!item) continue;
        const bool last = i == n - 1;
        // The last checkpoint gets its own day as the end, an empty stretch, so its indicator
        // stays off.
        item->Setup(*_lstDayShow[i], today, last ? _lstDayShow[i]->Day : _lstDayShow[i + 1]->Day);
        item->MarkCurrentDay(false);
        // The last checkpoint links to nothing.
        for (auto* look : {item->_tglSlider.Get(), item->_tglThreeDot.Get()})
            if (look && look->transform()->parent())
                look->transform()->parent()->gameObject()->SetActive(!last);
        if (!last) item->ShowSlider(true);
    }
}

void UIDayProgress::UpdateProgressBar() {
    // Read once: a resumed run catches up to the day it stands on.
    const int32_t today = CurrentDay();
    // One call per passed day is enough, since a call steps at most one checkpoint. With shown
    // days 1, 3, 5, 8 and today 6, three calls move the index 0, 1, 2, and the third stays at 2
    // because 8 is still ahead.
    for (const auto& day : _lstDayShow)
        if (day->Day < today) OnNextDay();
}

void UIDayProgress::OnNextDay() {
    UICheckPointProgress* current = CheckPoint(_currentIndex);
    if (!current) return;
    const int32_t today = CurrentDay();
    current->UpdateSlider(today);
    current->MarkCurrentDay(true);
    const int32_t count = static_cast<int32_t>(_lstUICheckPoint.size());
    // The bound on _currentIndex also protects the read of the following day's entry.
    if (_currentIndex < count - 1 && today >= _lstDayShow[_currentIndex + 1]->Day) {
        current->MarkCurrentDay(false);
        ++_currentIndex;
        if (auto* next = CheckPoint(_currentIndex)) next->MarkCurrentDay(true);
    }
    MoveToNextRange();
}

void UIDayProgress::MoveToNextRange() {
    const int32_t n = static_cast<int32_t>(_lstDayShow.size());
    if (_nextIndexMove < 0 || _nextIndexMove >= n) return;
    // The strip scrolls only once the target's day lies in the past, not on the day itself.
    if (_lstDayShow[_nextIndexMove]->Day >= CurrentDay()) return;
    if (auto* item = CheckPoint(_nextIndexMove); item && item->_tglSlider) item->_tglSlider->Show();
    MoveToCheckPointIndex(_nextIndexMove);
    // Targets go up by two until the last four checkpoints fill the view. With 9 shown days they
    // run 0, 2, 4 and then stay at 5; with fewer than four, max keeps the target at 0.
    const int32_t a = _nextIndexMove + 2;
    int32_t j;
    if (a <= n - 4) {
        j = a;
        _nextIndexMove = a;
    } else {
        j = n - 2;
        _nextIndexMove = std::max(0, n - 4);
    }
    // Checkpoint j gets a slider if it is the nail day, else three dots. For a single shown day j
    // is -1, which CheckPoint answers with null before _lstDayShow is indexed.
    if (auto* item = CheckPoint(j)) item->ShowSlider(_nailDay && _lstDayShow[j]->Day == _nailDay->Day);
}

void UIDayProgress::MoveToCheckPointIndex(int32_t nextIndex) {
    auto* content = _content.Get();
    if (!content) return;
    engine::Tweens::Kill(content);
    // Index 2 with an item 120 wide scrolls to x = -240; without an item the step is 0.
    const float w = _tranformItem ? _tranformItem->rect().width : 0;
    // The tween can outlive the strip, so its callback goes through a Ref. The nail box is
    // refreshed when the scroll ends.
    engine::Ref<UIDayProgress> self(this);
    engine::AnchorPosTo(content, {static_cast<float>(nextIndex) * -w, content->localPosition().y},
                        kScrollSeconds)
        .OnComplete([self] {
            if (auto* strip = self.Get()) strip->RefreshNailDay();
        });
}

}  // namespace Vantor
