// ScriptMultiAction: stored actions that run at the same time; complete when every one completes.
#pragma once

#include <vector>

#include "kit/ScriptAction/ScriptAction.h"
#include "kit/ScriptAction/ScriptActionJson.h"

namespace Tarnel {

class ScriptMultiAction : public ScriptAction {
  public:
    // The type key a multi-action stores itself under. The library registers no class: a host that
    // reads multi-actions back registers this key with ScriptMultiAction.
    static constexpr const char* kType = "MultiActions";

    std::vector<ScriptActionJson> ListActionJsons;

    // Reads every stored action (those that do not read are skipped), starts all their runs with
    // `param` and `cancelTokenSource`, then awaits them all. Complete when each action read ended
    // Complete (also when none was read), else Fail. An action's error ends the run with it, once
    // every run has ended.
    engine::Task<void> Run(std::any param,
                           std::optional<engine::CancellationTokenSource> cancelTokenSource) override;
    // Type "MultiActions", JsonData this multi-action's fields.
    ScriptActionJson ExportData() const override;

    void WriteJson(engine::json::Json& j) const override {
        ScriptAction::WriteJson(j);
        engine::json::WriteField(j, "ListActionJsons", ListActionJsons);
    }
    void ReadJson(const engine::json::Json& j) override {
        ScriptAction::ReadJson(j);
        engine::json::ReadField(j, "ListActionJsons", ListActionJsons);
    }
};

}  // namespace Tarnel
