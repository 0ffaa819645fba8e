// The countdown label.
#include "kit/Util/UI/UITimeRemainCountdown.h"

#include <algorithm>
#include <cmath>

#include "framework/Utils/DateTime.h"
#include "framework/Utils/DateUtils.h"

namespace Tarnel {

// Drives a countdown label from one remaining-seconds value. Setup stores a new run and draws it
// at once, and Loop, alive between OnEnable and OnDisable, lowers the value and redraws through
// SetText. SetText also detects the end of the run, so a Setup with 0 or less calls back
// immediately.
void UITimeRemainCountdown::Setup(double second, std::string customTimeoutText, std::function<void()> cb) {
    _second = second;
    _customTimeoutText = std::move(customTimeoutText);
    OnTimeOutCallback = std::move(cb);
    _hasCalledCallback = false;
    SetText();
}

void UITimeRemainCountdown::SetText() {
    if (_second > 0) {
        // Whole milliseconds, within what a time span holds (a few thousand years).
        const double ms = std::min(std::round(_second * 1000), 9.0e14);
        const Orvik::TimeSpan span(static_cast<int64_t>(ms) * Orvik::TimeSpan::TicksPerMillisecond);
        const std::string text = _onlyShowDayForMoreThan1Day ? Orvik::DateUtils::ParseTimeSpanToString2(span)
                                                             : Orvik::DateUtils::ParseTimeSpanToString(span);
        if (_txtTime) _txtTime->SetText(text);
        return;
    }
    const bool custom = !_customTimeoutText.empty() || _canTextTimeOutEmpty;
    if (_txtTime) _txtTime->SetText(custom ? _customTimeoutText : "00:00:00");
    if (_hasCalledCallback) return;
    // Copied: the callback may call Setup, which replaces it.
    auto cb = OnTimeOutCallback;
    if (cb) cb();
    _hasCalledCallback = true;
}

void UITimeRemainCountdown::OnEnable() {
    _loop = StartCoroutine(Loop());
}

void UITimeRemainCountdown::OnDisable() {
    // Stopping the loop freezes _second, and the next OnEnable starts a fresh loop from there.
    if (_loop) StopCoroutine(_loop);
    _loop = {};
}

engine::Routine UITimeRemainCountdown::Loop() {
    for (;;) {
        co_yield engine::WaitForSeconds{1.f};
        // Setup(2.5) shows 2.5, 1.5 and 0.5 s, then reaches -0.5, so the timeout text comes after
        // three steps.
        _second -= 1;
        SetText();
    }
}

}  // namespace Tarnel
