// Engine log implementation: stderr writer plus capture hooks.
#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel filter = LogLevel::Log;
    bool quiet = false;
    // Handles count up from 1 and are not reused after a removal, so a stale handle does not
    // remove a newer hook.
    int nextHandle = 1;
    std::vector<std::pair<int, Debug::Hook>> hooks;
};

LogState& State() {
    // Created on first use, so code that runs before main can log.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Log: return "";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        case LogLevel::Exception: return "[exception] ";
    }
    return "";
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // Hooks are copied under the lock and called after its release, so a hook may add or remove
    // hooks without a deadlock. A hook removed meanwhile by another thread can still get this
    // line.
    std::vector<std::pair<int, Hook>> hooks;
    bool print;
    {
        std::lock_guard lock(s.mutex);
        hooks = s.hooks;
        print = !s.quiet && static_cast<int>(level) >= static_cast<int>(s.filter);
    }
    if (print) {
        // The view need not end in NUL, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    // Built whether or not the line was printed, because hooks ignore both the filter and quiet.
    LogLine line{level, std::string(text)};
    for (auto& [handle, hook] : hooks) hook(line);
}

void Debug::Log(std::string_view text) { Write(LogLevel::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }
void Debug::LogException(std::string_view text) { Write(LogLevel::Exception, text); }

void Debug::SetFilterLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().filter = level;
}

LogLevel Debug::FilterLevel() {
    std::lock_guard lock(State().mutex);
    return State().filter;
}

void Debug::SetQuiet(bool quiet) {
    std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

int Debug::AddHook(Hook hook) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int handle = s.nextHandle++;
    s.hooks.emplace_back(handle, std::move(hook));
    return handle;
}

void Debug::RemoveHook(int handle) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An unknown handle removes nothing.
    std::erase_if(s.hooks, [&](auto& h) { return h.first == handle; });
}

}  // namespace engine
