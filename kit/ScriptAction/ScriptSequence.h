// ScriptSequence: actions run one after the other, stopping at the first that fails.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "kit/ScriptAction/ScriptAction.h"
#include "kit/ScriptAction/ScriptActionJson.h"
#include "kit/ScriptAction/ScriptStatus.h"

namespace Tarnel {

class ScriptSequence {
  public:
    ScriptSequence() = default;
    explicit ScriptSequence(const std::vector<ScriptActionJson>& lst) { AddLstJsons(&lst); }

    // A sequence read from a stored list (ScriptActionJson::ReadList): bad text gives an empty
    // sequence and an error line; entries that do not read stay as none entries.
    static ScriptSequence FromStoredText(std::string_view text);

    // In running order; entries may be none (the run skips them with an error line).
    std::vector<std::shared_ptr<ScriptAction>> ListActions;

    // Appends json.Deserialize(), also when that is none.
    void AddJson(const ScriptActionJson& json);
    // AddJson for each entry in order; a none list adds nothing.
    void AddLstJsons(const std::vector<ScriptActionJson>* lst);

    // Runs the entries in order with `param`, each one receiving `cancelTokenSource` as given (none
    // when none was given). Ends Fail at the first entry that ends Fail, else Complete. The
    // cancellation is looked at before each entry: once cancelled, the run ends with
    // OperationCanceledException and Status keeps its value. The sequence must outlive the task.
    engine::Task<ScriptStatus> Run(std::any param = {},
                                   std::optional<engine::CancellationTokenSource> cancelTokenSource = {});
    // Cancels the source of the current or last run, if there is one.
    void Cancel();

    ScriptStatus Status() const { return _status; }
    void SetStatus(ScriptStatus status) { _status = status; }

  private:
    ScriptStatus _status = ScriptStatus::Processing;
    std::optional<engine::CancellationTokenSource> _cancelSource;
};

}  // namespace Tarnel
