// Analytics events: a name and ordered text parameters, sent to a replaceable sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;  // in the order given
};

class Analytics {
  public:
    using Sink = std::function<void(const AnalyticsEvent&)>;

    // Hands the event to the sink on the calling thread. The default sink appends one JSON line
    // {"time": <unix ms>, "event": name, "params": {key: value, ...}} to <data folder>/analytics.jsonl;
    // a failed write is logged and the event dropped.
    static void LogEvent(std::string_view name, AnalyticsParams params = {});

    // Replaces the sink (tests install a recorder); an empty function drops events.
    static void SetSink(Sink sink);
    // Back to the default file sink.
    static void ResetSink();
};

}  // namespace engine
