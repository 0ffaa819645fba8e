// UICheckPointProgress: a checkpoint's slider, indicator and link look.
#include "game/UI/DaySystemUI/UICheckPointProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "game/DaySystem/DayEventModel.h"
#include "game/UI/DaySystemUI/UINailDayInfo.h"

namespace Vantor {

// Puts one checkpoint into a fixed state and later slides its bar as days pass. Setup gives the
// slider the range from its own day to the next checkpoint, and UpdateSlider reads that range back
// to decide on the indicator, so Setup has to come first. Setup and MoveSlider share the _slide
// counter: both raise it, and a running slide ends once its own number is no longer the newest.
void UICheckPointProgress::Setup(const DayEventModel& day, int32_t currentDay, int32_t nextCheckPoint) {
    if (auto* info = _uiDayInfo.Get()) info->Setup(day.EventType, day.Day);
    // Both ends are excluded: in a stretch from day 3 to day 6, days 4 and 5 are inside, while on
    // day 3 or 6 the bar is set to 3 with the indicator off.
    const bool inside = currentDay < nextCheckPoint && day.Day < currentDay;
    if (auto* slider = _sldDayProgress.Get()) {
        ++*_slide;  // a slide still running belongs to the previous set-up
        slider->SetMinValue(static_cast<float>(day.Day));
        slider->SetMaxValue(static_cast<float>(nextCheckPoint));
        slider->SetValueWithoutNotify(static_cast<float>(inside ? currentDay : day.Day));
    }
    if (auto* indicator = _indicatorObject.Get()) indicator->SetActive(inside);
}

void UICheckPointProgress::UpdateSlider(int32_t currentDay) {
    auto* slider = _sldDayProgress.Get();
    const bool inside = slider && slider->minValue() < currentDay && currentDay < slider->maxValue();
    if (auto* indicator = _indicatorObject.Get()) indicator->SetActive(inside);
    MoveSlider(currentDay).Forget();
}

engine::Task<void> UICheckPointProgress::MoveSlider(int32_t currentDay) {
    engine::Ref<UICheckPointProgress> self(this);
    engine::Ref<engine::Slider> slider = _sldDayProgress;
    if (!slider) co_return;
    const uint64_t id = ++*_slide;
    const float start = slider->value();
    const float difference = static_cast<float>(currentDay) - start;
    float elapsed = 0;
    while (elapsed < kSlideSeconds) {
        elapsed += engine::Time::deltaTime();
        // The cap makes the last step land on currentDay even when the frame overshoots
        // kSlideSeconds.
        slider->SetValueWithoutNotify(start + std::min(elapsed / kSlideSeconds, 1.f) * difference);
        co_await engine::NextFrame();
        // The component or its slider may be destroyed during the wait, so self is tested before
        // _slide is read through it.
        if (!self || !slider || *self->_slide != id) co_return;
    }
}

void UICheckPointProgress::ShowSlider(bool isShow) {
    if (auto* t = (isShow ? _tglSlider : _tglThreeDot).Get()) t->Show();
}

void UICheckPointProgress::MarkCurrentDay(bool isCurrentDay) {
    if (auto* info = _uiDayInfo.Get()) info->MarkCurrentDay(isCurrentDay);
}

}  // namespace Vantor
