// ScriptAction: the base run and the outcome setters.
#include "kit/ScriptAction/ScriptAction.h"

#include "engine/task/Waits.h"
#include "kit/ScriptAction/ScriptActionJson.h"

namespace Tarnel {

// Marks the action Processing without waiting; derived runs await this first, so a rerun drops its
// old outcome before Complete or Cancel records a new one.
engine::Task<void> ScriptAction::Run(std::any param,
                                     std::optional<engine::CancellationTokenSource> cancelTokenSource) {
    _status = ScriptStatus::Processing;
    co_return;
}

void ScriptAction::Complete() {
    _status = ScriptStatus::Complete;
}

void ScriptAction::Cancel() {
    _status = ScriptStatus::Fail;
}

engine::Task<void> ScriptAction::WaitDelay(engine::CancellationToken token) const {
    int ms = DelayMs;
    if (ms <= 0) co_return;
    // Dividing by 1000.0 keeps fractions: 250 ms gives 0.25, not 0.
    co_await engine::Delay(ms / 1000.0, token);
}

}  // namespace Tarnel
