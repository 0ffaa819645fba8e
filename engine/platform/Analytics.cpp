// Analytics sink: JSON lines in the data folder by default, replaceable for tests.
#include "engine/platform/Analytics.h"

#include <chrono>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Sends each analytics event to the current sink, by default a writer that appends one JSON object
// per line to a file in the data folder. LogEvent builds the event, reads the shared sink state
// under one mutex, then either writes the file under a second mutex or calls the custom sink with
// no lock held.
void WriteJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.params) params[key] = value;
    nlohmann::ordered_json line;
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    line["event"] = event.name;
    line["params"] = std::move(params);
    // Invalid UTF-8 in a name or value is replaced rather than thrown on.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

    auto path = DataFolder::Path() / "analytics.jsonl";
    // Append mode keeps earlier events, and binary mode keeps the line end a single byte on
    // Windows.
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (file) file << text << '\n';
    if (!file) Debug::LogError("Analytics event not written to " + path.string());
}

struct SinkState {
    std::mutex mutex;
    std::mutex fileMutex;  // one line at a time in the file
    Analytics::Sink sink;
    bool isDefault = true;
};

SinkState& State() {
    static SinkState state;
    return state;
}

}  // namespace

void Analytics::LogEvent(std::string_view name, AnalyticsParams params) {
    auto& s = State();
    AnalyticsEvent event{std::string(name), std::move(params)};
    Sink sink;
    bool isDefault;
    {
        // The sink is copied out so that it runs unlocked: a sink calling LogEvent or SetSink
        // would otherwise deadlock on this non-recursive mutex.
        std::lock_guard lock(s.mutex);
        sink = s.sink;
        isDefault = s.isDefault;
    }
    if (isDefault) {
        std::lock_guard lock(s.fileMutex);
        WriteJsonLine(event);
    } else if (sink) {
        sink(event);
    }
}

void Analytics::SetSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
    // Cleared even for an empty sink, so passing one drops events instead of restoring the file
    // writer.
    s.isDefault = false;
}

void Analytics::ResetSink() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = nullptr;
    s.isDefault = true;
}

}  // namespace engine
