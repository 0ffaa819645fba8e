// ScriptMultiAction: runs its stored actions side by side on the frame loop.
#include "kit/ScriptAction/ScriptMultiAction.h"

#include <memory>

#include "engine/task/Waits.h"

namespace Tarnel {

engine::Task<void> ScriptMultiAction::Run(std::any param,
                                          std::optional<engine::CancellationTokenSource> cancelTokenSource) {
    co_await ScriptAction::Run(param, cancelTokenSource);
    if (ListActionJsons.empty()) {
        _status = ScriptStatus::Complete;
        co_return;
    }
    // Copied: the stored list may change while the runs are awaited.
    std::vector<ScriptActionJson> stored = ListActionJsons;
    std::vector<std::shared_ptr<ScriptAction>> actions;
    std::vector<engine::Task<void>> runs;
    for (const ScriptActionJson& json : stored) {
        std::shared_ptr<ScriptAction> action = json.Deserialize();
        if (!action) continue;
        actions.push_back(action);
        runs.push_back(action->Run(param, cancelTokenSource));
    }
    co_await engine::WhenAll(std::move(runs));
    for (const auto& action : actions) {
        if (action->Status() != ScriptStatus::Complete) {
            _status = ScriptStatus::Fail;
            co_return;
        }
    }
    _status = ScriptStatus::Complete;
}

ScriptActionJson ScriptMultiAction::ExportData() const {
    return ScriptActionJson::Of(kType, *this);
}

}  // namespace Tarnel
