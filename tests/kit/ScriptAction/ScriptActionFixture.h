// Actions for the scripted-action tests: each writes its start and end to a journal.
#pragma once

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/task/Waits.h"
#include "kit/ScriptAction/ScriptAction.h"
#include "kit/ScriptAction/ScriptActionJson.h"
#include "kit/ScriptAction/ScriptMultiAction.h"

namespace scriptfixture {

using Tarnel::ScriptStatus;

// "start:<Name>" and "end:<Name>" in the order they happen.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Waits `Frames` frames, then ends with `Outcome` (Processing leaves the status alone) or, with
// `Throws`, raises an error. With `WatchCancel` it stops early with Fail once the source it was
// given is cancelled.
class StepAction : public Tarnel::ScriptAction {
  public:
    static constexpr const char* kType = "Step";

    std::string Name;
    ScriptStatus Outcome = ScriptStatus::Complete;
    int Frames = 0;
    bool Throws = false;
    bool WatchCancel = false;

    // What the last run received.
    std::any LastParam;
    bool GotSource = false;
    std::optional<engine::CancellationTokenSource> LastSource;

    engine::Task<void> Run(std::any param,
                           std::optional<engine::CancellationTokenSource> cancelTokenSource) override {
        co_await ScriptAction::Run(param, cancelTokenSource);
        LastParam = param;
        GotSource = cancelTokenSource.has_value();
        LastSource = cancelTokenSource;
        Journal().push_back("start:" + Name);
        for (int i = 0; i < Frames; ++i) {
            if (WatchCancel && cancelTokenSource && cancelTokenSource->IsCancellationRequested()) {
                Journal().push_back("cancelled:" + Name);
                Cancel();
                co_return;
            }
            co_await engine::NextFrame();
        }
        Journal().push_back("end:" + Name);
        if (Throws) throw std::runtime_error("step " + Name + " broke");
        if (Outcome == ScriptStatus::Complete) Complete();
        if (Outcome == ScriptStatus::Fail) Cancel();
    }

    Tarnel::ScriptActionJson ExportData() const override {
        return Tarnel::ScriptActionJson::Of(kType, *this);
    }

    VANTOR_JSON_FIELDS_WITH_BASE(ScriptAction, Name, Outcome, Frames, Throws, WatchCancel)
};

// Waits its DelayMs through the base helper, then completes.
class DelayAction : public Tarnel::ScriptAction {
  public:
    static constexpr const char* kType = "Delay";

    engine::Task<void> Run(std::any param,
                           std::optional<engine::CancellationTokenSource> cancelTokenSource) override {
        co_await ScriptAction::Run(param, cancelTokenSource);
        co_await WaitDelay();
        Complete();
    }
    Tarnel::ScriptActionJson ExportData() const override {
        return Tarnel::ScriptActionJson::Of(kType, *this);
    }
};

inline void RegisterAll() {
    Tarnel::ScriptActionJson::Register<StepAction>(StepAction::kType);
    Tarnel::ScriptActionJson::Register<DelayAction>(DelayAction::kType);
    Tarnel::ScriptActionJson::Register<Tarnel::ScriptMultiAction>(Tarnel::ScriptMultiAction::kType);
}

inline StepAction Step(std::string name, ScriptStatus outcome = ScriptStatus::Complete, int frames = 0) {
    StepAction s;
    s.Name = std::move(name);
    s.Outcome = outcome;
    s.Frames = frames;
    return s;
}

inline Tarnel::ScriptActionJson Stored(std::string name, ScriptStatus outcome = ScriptStatus::Complete,
                                       int frames = 0) {
    return Step(std::move(name), outcome, frames).ExportData();
}

}  // namespace scriptfixture
