// Test helper: records every engine log line written while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Log.h"

// Hooks into the engine log for its own lifetime and copies each line it receives, so that a test
// can ask for the error texts. The hook keeps a pointer to this object, which therefore must not
// be copied.
class LogCapture {
  public:
    LogCapture() : hook_(engine::Debug::AddHook([this](const engine::LogLine& l) { lines.push_back(l); })) {}
    ~LogCapture() { engine::Debug::RemoveHook(hook_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& l : lines) {
            if (l.level == engine::LogLevel::Error) out.push_back(l.text);
        }
        return out;
    }

    std::vector<engine::LogLine> lines;

  private:
    // Declared after lines, so the vector exists before the hook can write to it.
    int hook_;
};
