// The scripted-action reader on arbitrary text: what it refuses it refuses with its messages, what it
// reads round-trips, and what a stored list holds runs to an outcome. Shared by the bounded random-input
// test and the fuzzer entry point.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"
#include "kit/ScriptAction/ScriptActionJson.h"
#include "kit/ScriptAction/ScriptMultiAction.h"
#include "kit/ScriptAction/ScriptSequence.h"

namespace scriptfuzz {

// Ends at once with its stored outcome (Processing leaves the status alone).
class FuzzAction : public Tarnel::ScriptAction {
  public:
    static constexpr const char* kType = "Act";

    std::string Name;
    Tarnel::ScriptStatus Outcome = Tarnel::ScriptStatus::Complete;
    double Ratio = 0;
    std::vector<int64_t> Tags;

    engine::Task<void> Run(std::any param,
                           std::optional<engine::CancellationTokenSource> cancelTokenSource) override {
        co_await ScriptAction::Run(param, cancelTokenSource);
        if (Outcome == Tarnel::ScriptStatus::Complete) Complete();
        if (Outcome == Tarnel::ScriptStatus::Fail) Cancel();
    }
    Tarnel::ScriptActionJson ExportData() const override {
        return Tarnel::ScriptActionJson::Of(kType, *this);
    }

    // By hand, with override: the fuzzer's compiler warns about the field macro in a class that
    // marks its other overrides.
    void WriteJson(engine::json::Json& j) const override {
        ScriptAction::WriteJson(j);
        engine::json::WriteField(j, "Name", Name);
        engine::json::WriteField(j, "Outcome", Outcome);
        engine::json::WriteField(j, "Ratio", Ratio);
        engine::json::WriteField(j, "Tags", Tags);
    }
    void ReadJson(const engine::json::Json& j) override {
        ScriptAction::ReadJson(j);
        engine::json::ReadField(j, "Name", Name);
        engine::json::ReadField(j, "Outcome", Outcome);
        engine::json::ReadField(j, "Ratio", Ratio);
        engine::json::ReadField(j, "Tags", Tags);
    }
};

// Collects the log lines of its lifetime and keeps them off stderr.
class LogCapture {
  public:
    LogCapture() {
        engine::Debug::SetQuiet(true);
        hook_ = engine::Debug::AddHook([this](const engine::LogLine& l) { lines.push_back(l); });
    }
    ~LogCapture() { engine::Debug::RemoveHook(hook_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Errors() const {
        int n = 0;
        for (const auto& l : lines) n += l.level == engine::LogLevel::Error;
        return n;
    }
    int Count(std::string_view text) const {
        int n = 0;
        for (const auto& l : lines) n += l.text == text;
        return n;
    }
    std::vector<engine::LogLine> lines;

  private:
    int hook_ = 0;
};

inline void RegisterTypes() {
    Tarnel::ScriptActionJson::Register<FuzzAction>(FuzzAction::kType);
    Tarnel::ScriptActionJson::Register<Tarnel::ScriptMultiAction>(Tarnel::ScriptMultiAction::kType);
}

// "<type>\n<json>" read as one stored action. False when the reader broke its contract.
inline bool CheckOneAction(std::string_view input) {
    size_t cut = input.find('\n');
    std::string type(input.substr(0, cut));
    std::string_view json = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    bool known = type == FuzzAction::kType || type == Tarnel::ScriptMultiAction::kType;

    LogCapture log;
    std::shared_ptr<Tarnel::ScriptAction> action = Tarnel::ScriptActionJson::Deserialize(type, json);
    if (!known) return !action && log.lines.size() == 1 && log.Count("No action  type " + type) == 1;
    if (!action) {
        // Refused with the reader's message, or quietly for a stored null.
        if (log.lines.empty()) {
            auto parsed = engine::json::Json::parse(json.begin(), json.end(), nullptr, false);
            return !parsed.is_discarded() && parsed.is_null();
        }
        return log.lines.size() == 1 && log.Errors() == 1 && !log.lines[0].text.empty();
    }
    if (!log.lines.empty()) return false;
    Tarnel::ScriptActionJson once = action->ExportData();
    if (once.Type != type) return false;
    std::shared_ptr<Tarnel::ScriptAction> again = once.Deserialize();
    return again && again->ExportData() == once && log.lines.empty();
}

// `input` read as a stored list and run as a sequence. False when the contract broke.
inline bool CheckStoredList(std::string_view input) {
    LogCapture log;
    std::vector<Tarnel::ScriptActionJson> list = Tarnel::ScriptActionJson::ReadList(input);
    if (!log.lines.empty()) {
        if (!list.empty() || log.lines.size() != 1) return false;
        if (!log.lines[0].text.starts_with("Stored actions do not read: ")) return false;
    }
    if (Tarnel::ScriptActionJson::ReadList(Tarnel::ScriptActionJson::WriteList(list)) != list) return false;

    Tarnel::ScriptSequence seq(list);
    if (seq.ListActions.size() != list.size()) return false;
    int none = 0;
    for (const auto& a : seq.ListActions) none += a == nullptr;

    log.lines.clear();
    engine::Task<Tarnel::ScriptStatus> run = seq.Run();
    // Every stored action here ends at once, nested multi-actions included.
    if (!run.IsCompletedSuccessfully()) return false;
    Tarnel::ScriptStatus result = run.Result();
    if (seq.Status() != result) return false;
    // The first action that failed is where the sequence stopped; none entries before it were logged.
    int noneBefore = 0;
    bool failed = false;
    for (const auto& a : seq.ListActions) {
        if (!a) {
            ++noneBefore;
            continue;
        }
        if (a->Status() == Tarnel::ScriptStatus::Fail) {
            failed = true;
            break;
        }
    }
    if (failed != (result == Tarnel::ScriptStatus::Fail)) return false;
    if (!failed && noneBefore != none) return false;
    return log.Count("Has action is null") == noneBefore;
}

inline bool CheckAll(std::string_view input) {
    RegisterTypes();
    return CheckOneAction(input) && CheckStoredList(input);
}

}  // namespace scriptfuzz
