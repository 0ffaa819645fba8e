// Engine log: levels, a filter level, and capture hooks that see every line, filtered or not.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Log = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // An exception that nobody handled; the text is the exception's message.
    static void LogException(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines below this level are not written to stderr (capture hooks still see them).
    static void SetFilterLevel(LogLevel level);
    static LogLevel FilterLevel();
    // Silences stderr entirely (tests); hooks still run.
    static void SetQuiet(bool quiet);

    using Hook = std::function<void(const LogLine&)>;
    // Returns a handle for RemoveHook. Hooks run on the calling thread.
    static int AddHook(Hook hook);
    static void RemoveHook(int handle);
};

}  // namespace engine
