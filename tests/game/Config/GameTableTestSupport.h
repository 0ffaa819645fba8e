// Shared helpers of the game table tests: a log capture and fixture text assembly.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace gametables {

// Collects every log line while alive.
class LogCapture {
  public:
    LogCapture()
        : _handle(engine::Debug::AddHook([this](const engine::LogLine& l) { Lines.push_back(l); })) {}
    ~LogCapture() { engine::Debug::RemoveHook(_handle); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<engine::LogLine> Lines;

    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& l : Lines)
            if (l.level == engine::LogLevel::Error) out.push_back(l.text);
        return out;
    }
    bool HasErrorStartingWith(std::string_view prefix) const {
        for (const auto& e : Errors())
            if (e.rfind(prefix, 0) == 0) return true;
        return false;
    }

  private:
    int _handle;
};

// A table text: a header line, then one line per row; rows are written with "|" between cells,
// turned into TABs here so fixtures stay readable.
inline std::string TableText(std::initializer_list<std::string_view> rows) {
    std::string text = "header\n";
    for (std::string_view row : rows) {
        for (char c : row) text += c == '|' ? '\t' : c;
        text += '\n';
    }
    return text;
}

}  // namespace gametables
