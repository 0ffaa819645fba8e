// ScriptAction: one scripted action, stored as JSON text and run asynchronously to a status.
#pragma once

#include <any>
#include <optional>
#include <typeinfo>

#include "engine/save/Json.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "kit/ScriptAction/ScriptStatus.h"

namespace Tarnel {

class ScriptActionJson;

// Derived actions store their public fields by overriding WriteJson and ReadJson (the base's first) or
// with VANTOR_JSON_FIELDS_WITH_BASE(ScriptAction, ...), and register a type key with
// ScriptActionJson::Register. The status is not stored.
class ScriptAction {
  public:
    ScriptAction() = default;
    ScriptAction(const ScriptAction&) = default;
    ScriptAction& operator=(const ScriptAction&) = default;
    virtual ~ScriptAction() = default;

    // Carried in the stored form; only actions that call WaitDelay wait on it.
    int DelayMs = 0;

    ScriptStatus Status() const { return _status; }

    // Sets the status to Processing and completes at once. An override calls it first and reports its
    // outcome through Complete or Cancel; `cancelTokenSource` is the caller's own source, or none.
    // The action must outlive the returned task.
    virtual engine::Task<void> Run(std::any param,
                                   std::optional<engine::CancellationTokenSource> cancelTokenSource);
    // Status Complete.
    virtual void Complete();
    // Status Fail.
    virtual void Cancel();
    // The stored form: the type key and this action's fields as JSON text.
    virtual ScriptActionJson ExportData() const = 0;

    virtual void WriteJson(engine::json::Json& j) const { engine::json::WriteField(j, "DelayMs", DelayMs); }
    virtual void ReadJson(const engine::json::Json& j) { engine::json::ReadField(j, "DelayMs", DelayMs); }
    // The direct-text path (engine/save/Json.h): used only when the most derived class declared its
    // fields with the macro, else the text is made through WriteJson.
    virtual void WriteJsonText(engine::json::Writer& w) const {
        engine::json::WriteField(w, "DelayMs", DelayMs);
    }
    virtual const std::type_info& JsonTextType() const { return typeid(ScriptAction); }

  protected:
    // Waits DelayMs of scaled game time (a negative delay counts as zero and ends at once). A
    // cancelled token ends the wait with OperationCanceledException.
    engine::Task<void> WaitDelay(engine::CancellationToken token = {}) const;

    ScriptStatus _status = ScriptStatus::Processing;
};

}  // namespace Tarnel
