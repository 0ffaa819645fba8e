// NoticeStatus and NoticeInfo: the notice of one badge trigger.
#pragma once

#include <string>
#include <vector>

namespace Tarnel {

// None hides the badge.
enum class NoticeStatus : int { None = 0, Green = 1, Yellow = 2, Red = 3 };

struct NoticeInfo {
    NoticeStatus Status = NoticeStatus::None;
    int Number = 0;
    std::vector<std::string> Source;  // the sources counted by AddInfo and RemoveInfo
};

}  // namespace Tarnel
