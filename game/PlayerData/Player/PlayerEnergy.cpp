// The energy store: recovery by wall-clock time, adds and subtracts, each saved at once.
#include "game/PlayerData/Player/PlayerEnergy.h"

#include <algorithm>
#include <limits>

#include "framework/Utils/DateUtils.h"

namespace Vantor {

// Keeps energy between spending and timed recovery, with each successful operation ending in
// Changed, which tells listeners the new value before saving. Refused calls return earlier, so
// they neither notify nor write.
void PlayerEnergy::Changed() {
    OnEnergyChanged.Invoke(_model->Value);
    Save();
}

bool PlayerEnergy::Add(int32_t amount) {
    if (!_model || amount < 0) return false;
    if (_model->Value >= _model->Capping) return false;
    // The sum is taken in 64 bits so a huge amount is cut to the cap instead of wrapping.
    const int64_t sum = int64_t{_model->Value} + amount;
    _model->Value = static_cast<int32_t>(std::min<int64_t>(_model->Capping, sum));
    Changed();
    return true;
}

bool PlayerEnergy::Subtract(int32_t amount) {
    if (!_model || amount < 0) return false;
    if (_model->Value < amount) return false;
    _model->Value -= amount;
    Changed();
    return true;
}

void PlayerEnergy::Recover() {
    if (!_model) return;
    EnergyModel& m = *_model;
    if (m.Value >= m.Capping || m.Pacing <= 0) return;
    const int64_t now = Orvik::DateUtils::UtcSecondNow();
    int64_t elapsed = 0;
    // A stored time far in the past cannot overflow the difference.
    if (__builtin_sub_overflow(now, m.LastRecoverTime, &elapsed)) {
        if (now < m.LastRecoverTime) return;
        elapsed = std::numeric_limits<int64_t>::max();
    }
    const int64_t periods = elapsed / m.Pacing;
    // Leaving before the time is stored lets a partial period keep growing; storing it earlier
    // would restart the wait on every call.
    if (periods < 1) return;
    m.LastRecoverTime = now;
    const int64_t room = int64_t{m.Capping} - m.Value;
    // With Pacing 300 and 750 seconds elapsed, periods is 2; at Value 29 of 30, room is 1, so one
    // point is added.
    m.Value += static_cast<int32_t>(std::min(periods, room));
    Changed();
}

void PlayerEnergy::CheatFull() {
    if (!_model) return;
    _model->Value = _model->Capping;
    Changed();
}

}  // namespace Vantor
