// ScriptSequence: the ordered run of stored actions.
#include "kit/ScriptAction/ScriptSequence.h"

#include "engine/platform/Log.h"

namespace Tarnel {

// Runs stored actions one at a time, in list order, until one fails. Actions are built from their
// JSON when added, not when run, so their type keys must be registered by then. An entry that does
// not read stays in the list as null, and Run logs and skips it.
ScriptSequence ScriptSequence::FromStoredText(std::string_view text) {
    std::vector<ScriptActionJson> lst = ScriptActionJson::ReadList(text);
    return ScriptSequence(lst);
}

void ScriptSequence::AddJson(const ScriptActionJson& json) {
    ListActions.push_back(json.Deserialize());
}

void ScriptSequence::AddLstJsons(const std::vector<ScriptActionJson>* lst) {
    if (!lst) return;
    for (const ScriptActionJson& json : *lst) AddJson(json);
}

engine::Task<ScriptStatus> ScriptSequence::Run(
    std::any param, std::optional<engine::CancellationTokenSource> cancelTokenSource) {
    _cancelSource = cancelTokenSource ? *cancelTokenSource : engine::CancellationTokenSource();
    engine::CancellationToken token = _cancelSource->Token();
    if (ListActions.empty()) {
        _status = ScriptStatus::Complete;
        co_return ScriptStatus::Complete;
    }
    // Copied: entries added or removed while the run waits do not disturb it.
    std::vector<std::shared_ptr<ScriptAction>> actions = ListActions;
    for (const auto& action : actions) {
        // Checked before each action; the throw leaves _status as it was.
        token.ThrowIfCancellationRequested();
        if (!action) {
            engine::Debug::LogError("Has action is null");
            continue;
        }
        co_await action->Run(param, cancelTokenSource);
        // Only Fail stops the sequence: an action still Processing after its run counts as passed,
        // unlike in ScriptMultiAction. With outcomes Complete, Fail, the third action never
        // starts.
        if (action->Status() == ScriptStatus::Fail) {
            _status = ScriptStatus::Fail;
            co_return ScriptStatus::Fail;
        }
    }
    _status = ScriptStatus::Complete;
    co_return ScriptStatus::Complete;
}

void ScriptSequence::Cancel() {
    if (_cancelSource) _cancelSource->Cancel();
}

}  // namespace Tarnel
